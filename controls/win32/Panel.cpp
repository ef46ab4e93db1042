#include "controls/Panel.h"

#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

// A raised bevel one pixel wide (light above and left, shadow below and
// right) around the face, and the caption centred both ways.
struct PanelNative : NativeControl {
    using NativeControl::NativeControl;

    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, FaceBrush());
        RECT bevel = client;
        DrawEdge(dc, &bevel, BDR_RAISEDINNER, BF_RECT);
        RECT inner = client;
        InflateRect(&inner, -1, -1);
        DrawCaption(dc, font, owner->Caption(), inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

}  // namespace

void TPanel::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                    const std::string& caption, const TFont& font) {
    auto* native = new PanelNative(this);
    CreateControlWindow(*native, parent);
    Attach(&parent, name, native, bounds, caption, font);
}

void TPanel::CaptionChanged() {
    ShowCaption(Native(), Caption());
}

}  // namespace pulvik
