#include "controls/Gauge.h"

#include <cmath>

#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

// A point far out on the ray from the middle at the given share of a full
// turn, clockwise from twelve o'clock. Far out, so that neighbouring shares
// never round to the same point.
POINT RayPoint(const RECT& r, int percent) {
    const double pi = 3.14159265358979323846;
    double angle = percent * 2 * pi / 100;
    double cx = (r.left + r.right) / 2.0;
    double cy = (r.top + r.bottom) / 2.0;
    const double reach = 10000;
    return {static_cast<LONG>(std::lround(cx + reach * std::sin(angle))),
            static_cast<LONG>(std::lround(cy - reach * std::cos(angle)))};
}

struct GaugeNative : NativeControl {
    GaugeNative(TControl* owner, COLORREF fore, COLORREF back)
        : NativeControl(owner), fore(fore), back(back) {}

    // The inverted text must have hard edges: a smoothed edge would invert
    // into colours that are neither the text's nor the pie's.
    int FontQuality() const override { return NONANTIALIASED_QUALITY; }

    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, FaceBrush());
        HPEN pen = CreatePen(PS_SOLID, 1, fore);
        HBRUSH backBrush = CreateSolidBrush(back);
        HBRUSH foreBrush = CreateSolidBrush(fore);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, backBrush);
        Ellipse(dc, client.left, client.top, client.right, client.bottom);
        SelectObject(dc, foreBrush);
        if (progress >= 100) {
            Ellipse(dc, client.left, client.top, client.right, client.bottom);
        } else if (progress > 0) {
            POINT start = RayPoint(client, 0);
            POINT end = RayPoint(client, progress);
            int oldDirection = SetArcDirection(dc, AD_CLOCKWISE);
            Pie(dc, client.left, client.top, client.right, client.bottom, start.x, start.y, end.x,
                end.y);
            SetArcDirection(dc, oldDirection);
        }
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(foreBrush);
        DeleteObject(backBrush);
        DeleteObject(pen);
        DrawInvertedPercent(dc, client);
    }

    // Writes the percentage white on black into a mask and XORs the mask
    // onto the picture: every pixel under a letter turns into its inverse,
    // whatever colour it had.
    void DrawInvertedPercent(HDC dc, const RECT& client) {
        HDC mask = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
        HGDIOBJ oldBitmap = SelectObject(mask, bitmap);
        FillRect(mask, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        HGDIOBJ oldFont = SelectObject(mask, font);
        SetBkMode(mask, TRANSPARENT);
        SetTextColor(mask, RGB(255, 255, 255));
        std::wstring text = Widen(percentText);
        RECT r = client;
        DrawTextW(mask, text.c_str(), static_cast<int>(text.size()), &r,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        BitBlt(dc, 0, 0, client.right, client.bottom, mask, 0, 0, SRCINVERT);
        SelectObject(mask, oldFont);
        SelectObject(mask, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(mask);
    }

    COLORREF fore;
    COLORREF back;
    int progress = 0;
    std::string percentText;
};

}  // namespace

void TGauge::NativeCreate(TControl& parent, const std::string& name, const TBounds& bounds,
                          const TFont& font) {
    auto* native = new GaugeNative(this, ToColorRef(ForeColor()), ToColorRef(BackColor()));
    CreateControlWindow(*native, parent);
    Attach(&parent, name, native, bounds, "", font);
}

void TGauge::NativeShowProgress() {
    auto& native = static_cast<GaugeNative&>(Native());
    native.progress = Progress();
    native.percentText = PercentText();
    NativeShowAccessibleName();
    Repaint(native);
}

// The window's text is what a screen reader reads.
void TGauge::NativeShowAccessibleName() {
    SetWindowTextW(Native().hwnd, Widen(AccessibleName()).c_str());
}

}  // namespace pulvik
