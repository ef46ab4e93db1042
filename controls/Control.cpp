/*
 * Holds each control's data (name, parent, caption, font, context menu) and a two-way link between
 * a control and the label that names it: accessibleLabel_ and labelFor_ point at each other. The
 * destructor clears the other side. Lookups that need the window, such as the focus mark and Tab,
 * walk up the parents to the top and expect a TForm there. ContextMenuOf walks the same chain for
 * the nearest menu. Attach is the step that hands over the native object; the focus calls ask the
 * backend only once it exists.
 */
#include "controls/Control.h"

#include "controls/Form.h"
#include "controls/Menus.h"

namespace pulvik {
namespace {

// The window a control stands in: the form at the top of its parents.
const TForm* WindowOf(const TControl& control) {
    const TControl* top = &control;
    while (top->Parent() != nullptr) top = top->Parent();
    // The result is null when the topmost control is not a form; callers then report no focus mark
    // and no Tab move.
    return dynamic_cast<const TForm*>(top);
}

}  // namespace

TControl::TControl() = default;

// A label and the control it names may go in either order.
TControl::~TControl() {
    // Each side is cleared so that the surviving control keeps no pointer to this one.
    if (accessibleLabel_ != nullptr) accessibleLabel_->labelFor_ = nullptr;
    if (labelFor_ != nullptr) labelFor_->accessibleLabel_ = nullptr;
}

void TControl::Attach(TControl* parent, const std::string& name, NativeControl* native,
                      const TBounds& bounds, const std::string& caption, const TFont& font) {
    name_ = name;
    parent_ = parent;
    // The control takes ownership here, before the hooks below reach the native object.
    native_.reset(native);
    NativePlace(bounds);
    caption_ = caption;
    SetFont(font);
    CaptionChanged();
}

void TControl::SetCaption(const std::string& caption) {
    // An unchanged caption stops here, so neither CaptionChanged nor the named control hears of
    // it.
    if (caption == caption_) return;
    caption_ = caption;
    CaptionChanged();
    // This control is a label, and its caption is the name of the control it labels.
    if (labelFor_ != nullptr) labelFor_->AccessibleLabelChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    NativeSetFont();
    FontChanged();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

bool TControl::Focused() const {
    // Before Attach there is no native object, so the answer is false without asking the backend.
    return native_ != nullptr && NativeFocused();
}

// Pointer users never see a focus mark: it shows only after a key has
// moved the focus in this window.
bool TControl::FocusMarkShown() const {
    const TForm* window = WindowOf(*this);
    return window != nullptr && window->FocusMarksShown() && Focused();
}

bool TControl::KeyPressed(TKey key) {
    switch (key) {
        case TKey::Tab:
        case TKey::BackTab: {
            auto* window = const_cast<TForm*>(WindowOf(*this));
            // Tab moves forward and Shift+Tab backward. The key counts as unhandled when there is
            // no form or FocusNext declines.
            return window != nullptr && window->FocusNext(key == TKey::Tab);
        }
        case TKey::ContextMenu:
            OpenContextMenuFromKeyboard();
            return true;
        default:
            return false;
    }
}

void TControl::OpenContextMenuFromKeyboard() {
    TPopupMenu* menu = ContextMenuOf(*this);
    if (menu == nullptr) return;
    TBounds place = NativeScreenBounds();
    // Integer halves: bounds with left 100 and width 81 open the menu at x 140.
    menu->Popup(place.left + place.width / 2, place.top + place.height / 2);
}

void TControl::SetAccessibleLabel(TControl& label) {
    if (accessibleLabel_ != nullptr) accessibleLabel_->labelFor_ = nullptr;
    accessibleLabel_ = &label;
    label.labelFor_ = this;
    AccessibleLabelChanged();
}

TPopupMenu* ContextMenuOf(const TControl& control) {
    for (const TControl* c = &control; c != nullptr; c = c->Parent()) {
        // The control's own menu comes first, then each parent's outward; the first found wins.
        if (c->PopupMenu() != nullptr) return c->PopupMenu();
    }
    return nullptr;
}

}  // namespace pulvik
