#include "controls/GroupBox.h"

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {

void TGroupBox::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                       const std::string& caption, const TFont& font) {
    auto* widget = new GroupBoxWidget(ParentWidget(parent));
    Attach(&parent, name, std::make_unique<NativeControl>(widget), bounds, caption, font);
}

void TGroupBox::CaptionChanged() {
    auto* widget = static_cast<GroupBoxWidget*>(Native().widget.data());
    widget->setCaption(ToQString(Caption()));
    widget->setAccessibleName(AccessibleCaption(Caption()));
}

}  // namespace pulvik
