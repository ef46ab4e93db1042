#include "controls/Form.h"

#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

// A top-level window that hands its close requests to its form and gives
// the focus to the one control that takes it.
struct FormNative : NativeControl {
    FormNative(TControl* owner, std::function<void()> closing)
        : NativeControl(owner), closing(std::move(closing)) {}

    void Paint(HDC dc, const RECT& client) override { FillRect(dc, &client, FaceBrush()); }

    bool Handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        switch (message) {
            case WM_CLOSE:
                closing();
                result = 0;
                return true;
            case WM_ACTIVATE:
                if (LOWORD(wParam) == WA_INACTIVE) return false;
                result = 0;
                return FocusTheControl();
            case WM_SETFOCUS:
                result = 0;
                return FocusTheControl();
        }
        return false;
    }

    // False where the window has no such control: the system's default
    // then gives the window itself the focus.
    bool FocusTheControl() {
        auto target = static_cast<HWND>(GetPropW(hwnd, kFocusProperty));
        if (target == nullptr || !IsWindow(target)) return false;
        SetFocus(target);
        return true;
    }

    std::function<void()> closing;
};

DWORD FormStyle(TBorderStyle border) {
    // A fixed border: no sizing frame. A tool window has its close button
    // only.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (border == TBorderStyle::bsSingle) style |= WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    return style;
}

DWORD FormExStyle(const TFormDesign& design) {
    DWORD exStyle = 0;
    if (design.borderStyle == TBorderStyle::bsToolWindow) exStyle |= WS_EX_TOOLWINDOW;
    if (design.alphaBlendValue < 255) exStyle |= WS_EX_LAYERED;
    return exStyle;
}

}  // namespace

void TForm::CreateForm(const TFormDesign& design) {
    auto* native = new FormNative(this, [this] {
        if (CloseRequested()) ShowWindow(Native().hwnd, SW_HIDE);
    });
    DWORD style = FormStyle(design.borderStyle);
    DWORD exStyle = FormExStyle(design);
    // Left and Top are the frame's; the design's size is the client area's.
    RECT frame{0, 0, design.clientWidth, design.clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    CreateWindowExW(exStyle, FormClassName(), L"", style, design.left, design.top,
                    frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                    ModuleInstance(), native);
    if (design.alphaBlendValue < 255)
        SetLayeredWindowAttributes(native->hwnd, 0, static_cast<BYTE>(design.alphaBlendValue),
                                   LWA_ALPHA);
    Attach(nullptr, design.name, native, {}, design.caption, design.font);
}

void TForm::Show() {
    HWND hwnd = Native().hwnd;
    if (!IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_SHOW);
    BringWindowToTop(hwnd);
    SetForegroundWindow(hwnd);
}

void TForm::Hide() {
    ShowWindow(Native().hwnd, SW_HIDE);
}

void TForm::Close() {
    SendMessageW(Native().hwnd, WM_CLOSE, 0, 0);
}

// The title bar shows the caption as it stands: "&" is no access key there.
void TForm::CaptionChanged() {
    SetWindowTextW(Native().hwnd, Widen(Caption()).c_str());
}

// Windows keeps its windows' places while the program runs.
int TForm::LastLeft() const {
    return Left();
}
int TForm::LastTop() const {
    return Top();
}

}  // namespace pulvik
