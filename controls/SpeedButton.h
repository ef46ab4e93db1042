// A flat button; its frame shows while the mouse is over it. A click never
// gives it the focus, Tab may; Space and Enter press it then.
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
    bool KeyPressed(TKey key) override;

  protected:
    void CaptionChanged() override;
};

}  // namespace pulvik
