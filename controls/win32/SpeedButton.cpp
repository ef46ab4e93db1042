/*
 * Builds a self-drawn flat button whose look depends on two flags, hovered and pressed. The mouse
 * messages in Handle set and clear these flags and then ask for a repaint. Paint reads them to
 * draw no frame, a raised frame or a sunk one. Create gives the native side a pointer to the
 * control's OnClick. The button-up branch fires it only after a press on this button and a release
 * inside it, and capture keeps button-up arriving even when the mouse has left.
 */
#include "controls/SpeedButton.h"

#include "controls/Application.h"
#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

// A flat button: its frame shows only while the mouse is over it, sunk
// while it is pressed. A click never gives it the focus.
struct SpeedButtonNative : NativeControl {
    SpeedButtonNative(TControl* owner, bool transparent, TNotifyEvent* onClick)
        : NativeControl(owner), transparent(transparent), onClick(onClick) {}

    void Paint(HDC dc, const RECT& client) override {
        if (transparent)
            PaintParentBackground(*this, dc);
        else
            FillRect(dc, &client, FaceBrush());
        if (hovered || pressed) {
            RECT frame = client;
            DrawEdge(dc, &frame, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        }
        RECT text = client;
        if (pressed) OffsetRect(&text, 1, 1);
        DrawCaption(dc, font, owner->Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        DrawFocusMark(*this, dc,
                      {client.left + 2, client.top + 2, client.right - 2, client.bottom - 2});
    }

    bool Handle(UINT message, WPARAM, LPARAM lParam, LRESULT& result) override {
        result = 0;
        switch (message) {
            case WM_MOUSEMOVE:
                // The leave request runs out once the system sends WM_MOUSELEAVE, so hovered is
                // cleared there and the next move into the button asks again.
                if (!hovered) {
                    hovered = true;
                    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0};
                    TrackMouseEvent(&track);
                    Repaint(*this);
                }
                return true;
            case WM_MOUSELEAVE:
                hovered = false;
                Repaint(*this);
                return true;
            case WM_LBUTTONDOWN:
                pressed = true;
                SetCapture(hwnd);
                Repaint(*this);
                return true;
            case WM_LBUTTONUP: {
                if (!pressed) return true;
                pressed = false;
                ReleaseCapture();
                Repaint(*this);
                // With capture held, a release left of or above the button comes as a negative
                // offset; the cast to short keeps that sign, so PtInRect sees it as outside.
                POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                RECT client;
                GetClientRect(hwnd, &client);
                if (PtInRect(&client, at) && onClick) FireEvent(*onClick);
                return true;
            }
            // When ReleaseCapture in the button-up branch causes this message, pressed is already
            // false. Only a capture taken away by something else clears the press and repaints
            // here.
            case WM_CAPTURECHANGED:
                if (pressed) {
                    pressed = false;
                    Repaint(*this);
                }
                return true;
        }
        return false;
    }

    bool transparent;
    bool hovered = false;
    bool pressed = false;
    TNotifyEvent* onClick;
};

}  // namespace

void TSpeedButton::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                          const std::string& caption, const TFont& font, bool transparent) {
    // The native side keeps a pointer to OnClick, not a copy, so a handler assigned later is the
    // one a click fires.
    auto* native = new SpeedButtonNative(this, transparent, &OnClick);
    CreateControlWindow(*native, parent);
    Attach(&parent, name, native, bounds, caption, font);
}

void TSpeedButton::CaptionChanged() {
    ShowCaption(Native(), Caption());
}

}  // namespace pulvik
