#include "controls/Control.h"

namespace pulvik {

TControl::TControl() = default;
TControl::~TControl() = default;

void TControl::Attach(TControl* parent, const std::string& name, NativeControl* native,
                      const TBounds& bounds, const std::string& caption, const TFont& font) {
    name_ = name;
    parent_ = parent;
    native_.reset(native);
    NativePlace(bounds);
    caption_ = caption;
    SetFont(font);
    CaptionChanged();
}

void TControl::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    CaptionChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    NativeSetFont();
    FontChanged();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

TPopupMenu* ContextMenuOf(const TControl& control) {
    for (const TControl* c = &control; c != nullptr; c = c->Parent()) {
        if (c->PopupMenu() != nullptr) return c->PopupMenu();
    }
    return nullptr;
}

}  // namespace pulvik
