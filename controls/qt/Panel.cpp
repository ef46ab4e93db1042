#include "controls/Panel.h"

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {

void TPanel::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                    const std::string& caption, const TFont& font) {
    auto* widget = new PanelWidget(ParentWidget(parent));
    Attach(&parent, name, std::make_unique<NativeControl>(widget), bounds, caption, font);
}

void TPanel::CaptionChanged() {
    auto* widget = static_cast<PanelWidget*>(Native().widget.data());
    widget->setCaption(ToQString(Caption()));
    widget->setAccessibleName(AccessibleCaption(Caption()));
}

}  // namespace pulvik
