// A text that sizes itself to its caption. A single "&" is hidden and
// underlines the next character; "&&" shows one "&".
#pragma once

#include "controls/Control.h"

namespace pulvik {

struct TLabelOptions {
    TAlign align = TAlign::alNone;
    TAlignment alignment = TAlignment::taLeftJustify;
    bool transparent = false;
    bool wordWrap = false;
};

class TLabel : public TControl {
  public:
    void Create(TControl& parent, const std::string& name, const TBounds& bounds,
                const std::string& caption, const TFont& font, const TLabelOptions& options = {});
    // The width a text would take on one line in this label's face, in
    // pixels: whether a caption fits before it is shown.
    int TextWidth(const std::string& text) const;

  protected:
    void CaptionChanged() override;
    void FontChanged() override;

  private:
    void AutoSize();
    // Native hooks: show the caption, and measure it (wrapped at wrapWidth
    // where the label wraps its words).
    void NativeShowCaption();
    TSize NativeTextSize(int wrapWidth) const;
    TLabelOptions options_;
};

}  // namespace pulvik
