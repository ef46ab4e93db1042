#include "controls/Label.h"

namespace pulvik {

void TLabel::CaptionChanged() {
    NativeShowCaption();
    AutoSize();
}

void TLabel::FontChanged() {
    if (Created()) AutoSize();
}

// The label follows its caption: its width and height, or only its height
// where it is aligned to an edge of its parent or wraps its words.
void TLabel::AutoSize() {
    if (options_.align != TAlign::alNone && Parent() != nullptr) {
        // Aligned labels take the parent's inner width (inside the bevel).
        int width = Parent()->ClientWidth() - 2;
        int height = NativeTextSize(width).height;
        int top = options_.align == TAlign::alTop ? 1 : Parent()->ClientHeight() - 1 - height;
        NativeSetBounds({1, top, width, height});
        return;
    }
    TSize size = NativeTextSize(options_.wordWrap ? Width() : 0);
    if (options_.wordWrap) size.width = Width();
    NativeSetBounds({Left(), Top(), size.width, size.height});
}

}  // namespace pulvik
