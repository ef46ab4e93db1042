#include "controls/Gauge.h"

#include <algorithm>

namespace pulvik {

void TGauge::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                    const TFont& font, const TColor& foreColor, const TColor& backColor,
                    int progress) {
    foreColor_ = foreColor;
    backColor_ = backColor;
    NativeCreate(parent, name, bounds, font);
    progress_ = -1;  // so the first value shows whatever it is
    SetProgress(progress);
}

void TGauge::SetProgress(int progress) {
    progress = std::clamp(progress, 0, 100);
    if (progress == progress_) return;
    progress_ = progress;
    NativeShowProgress();
}

std::string TGauge::PercentText() const {
    return std::to_string(progress_) + "%";
}

}  // namespace pulvik
