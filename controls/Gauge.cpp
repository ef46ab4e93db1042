/*
 * Holds the percentage within 0..100, repainting only on a change, and builds the screen-reader
 * name from the naming label's caption and that percentage.
 */
#include "controls/Gauge.h"

#include <algorithm>

#include "controls/AccelText.h"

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
    // Clamping comes before the comparison, so with 100 shown, 130 becomes 100 and repaints
    // nothing.
    progress = std::clamp(progress, 0, 100);
    if (progress == progress_) return;
    progress_ = progress;
    NativeShowProgress();
}

std::string TGauge::PercentText() const {
    return std::to_string(progress_) + "%";
}

std::string TGauge::AccessibleName() const {
    // Trailing spaces go before one ":" does, so "Ram i brug: " becomes "Ram i brug".
    std::string caption =
        AccessibleLabel() ? ParseAccelText(AccessibleLabel()->Caption()).shown : "";
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    if (!caption.empty() && caption.back() == ':') caption.pop_back();
    if (caption.empty()) return PercentText();
    return caption + ": " + PercentText();
}

void TGauge::AccessibleLabelChanged() {
    // Before Create there is no widget to tell.
    if (Created()) NativeShowAccessibleName();
}

}  // namespace pulvik
