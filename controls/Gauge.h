// A pie gauge: a circle filling its rectangle in BackColor outlined in
// ForeColor, a slice from twelve o'clock clockwise over Progress per cent,
// and the percentage centred in the inverse of the colours beneath.
#pragma once

#include "controls/Control.h"

namespace pulvik {

class TGauge : public TControl {
  public:
    void Create(TControl& parent, const std::string& name, const TBounds& bounds, const TFont& font,
                const TColor& foreColor, const TColor& backColor, int progress);
    int Progress() const { return progress_; }
    // Held at 0..100; the percentage it already shows repaints nothing.
    void SetProgress(int progress);
    const TColor& ForeColor() const { return foreColor_; }
    const TColor& BackColor() const { return backColor_; }
    // The percentage as the gauge draws it, "75%".
    std::string PercentText() const;
    // What a screen reader reads: the caption of the label naming the
    // gauge without its ":", then ": " and the percentage drawn ("Ram i
    // brug: 75%"); the percentage alone where no label names it.
    std::string AccessibleName() const;

  protected:
    void AccessibleLabelChanged() override;

  private:
    // Native hooks: make the widget, and show a new Progress.
    void NativeCreate(TControl& parent, const std::string& name, const TBounds& bounds,
                      const TFont& font);
    void NativeShowProgress();
    void NativeShowAccessibleName();
    int progress_ = 0;
    TColor foreColor_;
    TColor backColor_;
};

}  // namespace pulvik
