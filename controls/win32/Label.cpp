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
    auto native = std::make_unique<LabelNative>(this, options);
    CreateControlWindow(*native, parent);
    Attach(&parent, name, std::move(native), bounds, caption, font);
}

void TLabel::CaptionChanged() {
    // The window's text is what a screen reader reads: the caption as shown.
    SetAccessibleText(Native(), Caption());
    AutoSize();
    Repaint(Native());
}

void TLabel::FontChanged() {
    if (Created()) AutoSize();
}

// The label follows its caption: its width and height, or only its height
// where it is aligned to an edge of its parent or wraps its words.
void TLabel::AutoSize() {
    auto& native = static_cast<LabelNative&>(Native());
    HWND parent = GetParent(native.hwnd);
    UINT flags = native.Flags();
    SIZE size;
    if (options_.align != TAlign::alNone && parent != nullptr) {
        // Aligned labels take the parent's inner width (inside the bevel).
        RECT parentClient;
        GetClientRect(parent, &parentClient);
        int width = parentClient.right - 2;
        size = MeasureCaption(native.font, Caption(), width, flags);
        int top = options_.align == TAlign::alTop ? 1 : parentClient.bottom - 1 - size.cy;
        SetWindowPos(native.hwnd, nullptr, 1, top, width, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (options_.wordWrap) {
        size = MeasureCaption(native.font, Caption(), Width(), flags);
        size.cx = Width();
    } else {
        size = MeasureCaption(native.font, Caption(), 0, flags);
    }
    SetWindowPos(native.hwnd, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace pulvik
