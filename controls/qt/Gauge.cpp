/*
 * Shows progress as a round gauge whose colours are resolved once, against the parent widget's
 * palette. Each new value is drawn with its percent text and passed to screen readers as
 * description, name and value.
 */
#include "controls/Gauge.h"

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {

void TGauge::NativeCreate(TControl& parent, const std::string& name, const TBounds& bounds,
                          const TFont& font) {
    QWidget* parentWidget = ParentWidget(parent);
    // Colours are taken as values here, so a later palette change does not reach the gauge.
    auto* widget = new GaugeWidget(parentWidget, ToQColor(ForeColor(), parentWidget),
                                   ToQColor(BackColor(), parentWidget));
    Attach(&parent, name, new NativeControl(widget), bounds, "", font);
}

void TGauge::NativeShowProgress() {
    auto* widget = static_cast<GaugeWidget*>(Native().widget.data());
    QString text = ToQString(PercentText());
    widget->setProgress(Progress(), text);
    widget->setAccessibleDescription(QString::number(Progress()));
    NativeShowAccessibleName();
    ShowAccessibleValue(widget, Progress());
}

void TGauge::NativeShowAccessibleName() {
    Native().widget->setAccessibleName(ToQString(AccessibleName()));
}

}  // namespace pulvik
