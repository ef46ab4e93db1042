// The base of every visible control: a name, a place in its parent, a
// caption, a font and an optional context menu. The data and the rules live
// here and in Control.cpp; the toolkit's widget lives behind NativeControl,
// which each backend defines together with the Native hooks below.
#pragma once

#include <string>

#include "controls/NativePtr.h"
#include "controls/Types.h"

namespace pulvik {

struct NativeControl;
void DeleteNative(NativeControl* native);
class TPopupMenu;

// The keys the controls act on themselves; the toolkit keeps the others.
enum class TKey { Tab, BackTab, Space, Enter, ContextMenu, Other };

class TControl {
  public:
    TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    const std::string& Name() const { return name_; }
    TControl* Parent() const { return parent_; }

    // The place: the outer frame on the screen for a window, the place in
    // the parent's client area for a control inside one.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    // The area inside the frame, where children go.
    int ClientWidth() const;
    int ClientHeight() const;
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    const std::string& Caption() const { return caption_; }
    // Setting the caption a control already has changes nothing.
    void SetCaption(const std::string& caption);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);

    bool Created() const { return native_ != nullptr; }

    // The keyboard focus. Only a key moves it (see TForm::SetTabOrder);
    // the focus mark shows once a key has moved it in this window.
    bool Focused() const;
    bool FocusMarkShown() const;
    // The backend reports a key pressed while the control has the focus;
    // true when the control acted on it. Tab and Shift+Tab move the focus,
    // Shift+F10 and the Menu key open the context menu.
    virtual bool KeyPressed(TKey key);
    // Opens the context menu as the keyboard does: at the control's middle.
    void OpenContextMenuFromKeyboard();

    // The label whose caption names this control for screen readers.
    void SetAccessibleLabel(TControl& label);
    const TControl* AccessibleLabel() const { return accessibleLabel_; }

  protected:
    // Called by each kind's Create once its native object exists, which the
    // control owns from then on.
    void Attach(TControl* parent, const std::string& name, NativeControl* native,
                const TBounds& bounds, const std::string& caption, const TFont& font);
    // The kind shows a new caption (and resizes itself where it does).
    virtual void CaptionChanged() {}
    virtual void FontChanged() {}
    // The caption of the label that names this control has changed.
    virtual void AccessibleLabelChanged() {}
    NativeControl& Native() const { return *native_; }
    // Moves and sizes a control inside its parent.
    void NativeSetBounds(const TBounds& bounds);

  private:
    friend struct NativeAccess;  // each backend's way to the native side

    // Native hooks of Attach and SetFont.
    void NativePlace(const TBounds& bounds);
    void NativeSetFont();
    // Native hooks of the focus: give it to the control (byKey: as a key
    // does), ask whether it has it, let Tab stop at it, and the control's
    // place on the screen.
    void NativeSetFocus(bool byKey);
    bool NativeFocused() const;
    void NativeTakeTabStop();
    TBounds NativeScreenBounds() const;
    friend class TForm;

    std::string name_;
    TControl* parent_ = nullptr;
    std::string caption_;
    TFont font_;
    TPopupMenu* popupMenu_ = nullptr;
    TControl* accessibleLabel_ = nullptr;  // the label naming this control
    TControl* labelFor_ = nullptr;         // the control this one names
    NativePtr<NativeControl> native_;
};

// The menu a right-click over the control opens: its own, else that of the
// nearest control around it that has one (a label inside a group box opens
// the box's menu); null where none has.
TPopupMenu* ContextMenuOf(const TControl& control);

}  // namespace pulvik
