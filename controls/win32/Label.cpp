#include "controls/Label.h"

#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

// A label draws its caption with DrawText, whose prefix handling is the "&"
// rule: a single "&" underlines the next character, "&&" shows one "&".
struct LabelNative : NativeControl {
    LabelNative(TControl* owner, const TLabelOptions& options)
        : NativeControl(owner), options(options) {}

    UINT Flags() const {
        UINT flags = DT_EXPANDTABS | DT_TOP;
        flags |= options.alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT;
        if (options.wordWrap) flags |= DT_WORDBREAK;
        return flags;
    }

    void Paint(HDC dc, const RECT& client) override {
        if (options.transparent)
            PaintParentBackground(*this, dc);
        else
            FillRect(dc, &client, FaceBrush());
        DrawCaption(dc, font, owner->Caption(), client, Flags());
    }

    TLabelOptions options;
};

}  // namespace

void TLabel::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                    const std::string& caption, const TFont& font, const TLabelOptions& options) {
    options_ = options;
    auto* native = new LabelNative(this, options);
    CreateControlWindow(*native, parent);
    Attach(&parent, name, native, bounds, caption, font);
}

// The window's text is what a screen reader reads: the caption as shown.
void TLabel::NativeShowCaption() {
    ShowCaption(Native(), Caption());
}

TSize TLabel::NativeTextSize(int wrapWidth) const {
    auto& native = static_cast<LabelNative&>(Native());
    SIZE size = MeasureCaption(native.font, Caption(), wrapWidth, native.Flags());
    return {size.cx, size.cy};
}

int TLabel::TextWidth(const std::string& text) const {
    auto& native = static_cast<LabelNative&>(Native());
    return MeasureCaption(native.font, text, 0, native.Flags() & ~DT_WORDBREAK).cx;
}

}  // namespace pulvik
