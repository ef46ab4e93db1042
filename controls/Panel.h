// A raised panel with a 1-pixel bevel and a centred caption.
#pragma once

#include "controls/Control.h"

namespace pulvik {

class TPanel : public TControl {
  public:
    void Create(TControl& parent, const std::string& name, const TBounds& bounds,
                const std::string& caption, const TFont& font);

  protected:
    void CaptionChanged() override;
};

}  // namespace pulvik
