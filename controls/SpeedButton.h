// A flat button that never takes the focus; its frame shows while the mouse
// is over it.
#pragma once

#include "controls/Control.h"

namespace pulvik {

class TSpeedButton : public TControl {
  public:
    void Create(TControl& parent, const std::string& name, const TBounds& bounds,
                const std::string& caption, const TFont& font, bool transparent = true);
    TNotifyEvent OnClick;
    // Runs OnClick as a click would.
    void Click();

  protected:
    void CaptionChanged() override;
};

}  // namespace pulvik
