/*
 * Backs a speed button with a flat self-drawn widget that holds a pointer to the control's OnClick
 * and fires it on a click released inside it.
 */
#include "controls/SpeedButton.h"

#include "controls/Application.h"
#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {

void TSpeedButton::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                          const std::string& caption, const TFont& font, bool transparent) {
    auto* widget = new SpeedButtonWidget(ParentWidget(parent), transparent, &OnClick);
    Attach(&parent, name, new NativeControl(widget), bounds, caption, font);
}

void TSpeedButton::CaptionChanged() {
    ShowCaption(Native().widget, Caption());
}

}  // namespace pulvik
