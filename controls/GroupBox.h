// A frame with its caption in the top edge. Its context menu also opens over
// every control inside it that has no menu of its own.
#pragma once

#include "controls/Control.h"

namespace pulvik {

class TGroupBox : public TControl {
  public:
    void Create(TControl& parent, const std::string& name, const TBounds& bounds,
                const std::string& caption, const TFont& font);

  protected:
    void CaptionChanged() override;
};

}  // namespace pulvik
