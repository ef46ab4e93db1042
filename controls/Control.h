// The base of every visible control: a name, a place in its parent, a
// caption, a font and an optional context menu. The toolkit's widget lives
// behind NativeControl, which each backend defines.
#pragma once

#include <memory>
#include <string>

#include "controls/Types.h"

namespace pulvik {

struct NativeControl;
class TPopupMenu;

class TControl {
  public:
    TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    const std::string& Name() const { return name_; }
    TControl* Parent() const { return parent_; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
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

    // For backends only.
    NativeControl& Native() const { return *native_; }
    bool Created() const { return native_ != nullptr; }

  protected:
    // Called by each kind's Create once its widget exists.
    void Attach(TControl* parent, const std::string& name, std::unique_ptr<NativeControl> native,
                const TBounds& bounds, const std::string& caption, const TFont& font);
    // The kind shows a new caption (and resizes itself where it does).
    virtual void CaptionChanged() {}
    virtual void FontChanged() {}

  private:
    std::string name_;
    TControl* parent_ = nullptr;
    std::string caption_;
    TFont font_;
    TPopupMenu* popupMenu_ = nullptr;
    std::unique_ptr<NativeControl> native_;
};

}  // namespace pulvik
