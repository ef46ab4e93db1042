#include "controls/GroupBox.h"

#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

// An etched frame whose top edge runs through the middle of the caption,
// which stands at the left on the face colour.
struct GroupBoxNative : NativeControl {
    using NativeControl::NativeControl;

    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, FaceBrush());
        SIZE text = MeasureCaption(font, owner->Caption(), 0, DT_SINGLELINE);
        RECT frame = client;
        frame.top = text.cy / 2;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        if (owner->Caption().empty()) return;
        RECT caption{8, 0, 8 + text.cx, text.cy};
        FillRect(dc, &caption, FaceBrush());
        DrawCaption(dc, font, owner->Caption(), caption, DT_LEFT | DT_TOP | DT_SINGLELINE);
        DrawFocusMark(*this, dc,
                      {caption.left - 2, caption.top, caption.right + 2, caption.bottom});
    }
};

}  // namespace

void TGroupBox::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                       const std::string& caption, const TFont& font) {
    auto* native = new GroupBoxNative(this);
    CreateControlWindow(*native, parent);
    Attach(&parent, name, native, bounds, caption, font);
}

void TGroupBox::CaptionChanged() {
    ShowCaption(Native(), Caption());
}

}  // namespace pulvik
