#include "controls/Gauge.h"

#include <algorithm>

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {
namespace {

QString PercentText(int progress) {
    return QString::number(progress) + QLatin1Char('%');
}

}  // namespace

void TGauge::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                    const TFont& font, const TColor& foreColor, const TColor& backColor,
                    int progress) {
    foreColor_ = foreColor;
    backColor_ = backColor;
    QWidget* parentWidget = ParentWidget(parent);
    auto* widget = new GaugeWidget(parentWidget, ToQColor(foreColor, parentWidget),
                                   ToQColor(backColor, parentWidget));
    Attach(&parent, name, std::make_unique<NativeControl>(widget), bounds, "", font);
    progress_ = -1;
    SetProgress(progress);
}

void TGauge::SetProgress(int progress) {
    progress = std::clamp(progress, 0, 100);
    if (progress == progress_) return;
    progress_ = progress;
    auto* widget = static_cast<GaugeWidget*>(Native().widget.data());
    widget->setProgress(progress);
    widget->setAccessibleName(PercentText(progress));
    widget->setAccessibleDescription(QString::number(progress));
}

}  // namespace pulvik
