// A radio button; checking one clears the others of the same parent.
#pragma once

#include "controls/Control.h"

namespace pulvik {

class TRadioButton : public TControl {
  public:
    void Create(TControl& parent, const std::string& name, const TBounds& bounds,
                const std::string& caption, const TFont& font);
    bool Checked() const;
    void SetChecked(bool checked);

  protected:
    void CaptionChanged() override;
};

}  // namespace pulvik
