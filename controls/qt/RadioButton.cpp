/*
 * Backs a radio button with Qt's own, whose checked state is read from and written to the widget
 * directly, with nothing kept on this side.
 */
#include "controls/RadioButton.h"

#include <QRadioButton>

#include "controls/qt/NativeControl.h"

namespace pulvik {

void TRadioButton::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                          const std::string& caption, const TFont& font) {
    auto* widget = new QRadioButton(ParentWidget(parent));
    // Siblings exclude each other, as radio buttons of one parent do.
    widget->setAutoExclusive(true);
    Attach(&parent, name, new NativeControl(widget), bounds, caption, font);
}

bool TRadioButton::Checked() const {
    return static_cast<QRadioButton*>(Native().widget.data())->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    static_cast<QRadioButton*>(Native().widget.data())->setChecked(checked);
}

void TRadioButton::CaptionChanged() {
    auto* widget = static_cast<QRadioButton*>(Native().widget.data());
    // The text goes to Qt as it stands; the name screen readers hear has the access-key marks
    // removed.
    widget->setText(ToQString(Caption()));
    widget->setAccessibleName(AccessibleCaption(Caption()));
}

}  // namespace pulvik
