// The Win32 side of a control: the window it owns, its font, and the hooks
// through which each kind paints itself and answers its messages. Texts are
// UTF-8 everywhere above this layer and UTF-16 at the system calls.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

#include "controls/Control.h"
#include "controls/Menus.h"

namespace pulvik {

struct NativeControl {
    explicit NativeControl(TControl* owner) : owner(owner) {}
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;
    virtual ~NativeControl();

    // Draws the control's face. The backend hands in a buffer, so a kind
    // paints everything it covers; transparent kinds paint their parent's
    // face first with PaintParentBackground.
    virtual void Paint(HDC dc, const RECT& client) {
        (void)dc;
        (void)client;
    }
    // Answers a message the kind handles itself; false passes it on.
    virtual bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        (void)message, (void)wParam, (void)lParam, (void)result;
        return false;
    }
    // A notification a system control sent its parent (the high word of
    // WM_COMMAND's wParam).
    virtual void Notify(WORD code) { (void)code; }
    virtual int FontQuality() const { return DEFAULT_QUALITY; }

    TControl* owner;
    HWND hwnd = nullptr;
    HFONT font = nullptr;
};

struct NativeMenu {
    NativeMenu() = default;
    NativeMenu(const NativeMenu&) = delete;
    NativeMenu& operator=(const NativeMenu&) = delete;
    ~NativeMenu() {
        if (menu != nullptr) DestroyMenu(menu);
    }
    HMENU menu = nullptr;
};

// The backend's (and its tests') way to a control's native side and a
// menu's.
struct NativeAccess {
    static NativeControl& Of(const TControl& control) { return control.Native(); }
    static HMENU Menu(const TPopupMenu& menu) { return menu.native_->menu; }
};

std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

HFONT MakeFont(const TFont& font, int quality);
COLORREF ToColorRef(const TColor& color);
HBRUSH FaceBrush();

// The window a child control goes into.
HWND ParentWindow(TControl& parent);
// A window of our own self-drawn class inside the parent.
HWND CreateControlWindow(NativeControl& native, TControl& parent, DWORD extraStyle = 0);
// A system control (button, combo box) inside the parent, known to the
// backend so that its notifications reach its NativeControl.
HWND CreateSystemControl(NativeControl& native, TControl& parent, const wchar_t* className,
                         DWORD style);
// The top-level window class of forms.
const wchar_t* FormClassName();
HINSTANCE ModuleInstance();
// The application's hidden window, which owns menus when no form is active.
HWND ApplicationWindow();

// Paints the parent's face under a transparent child.
void PaintParentBackground(const NativeControl& child, HDC dc);
// Draws a caption in the window-text colour with DrawText's flags; "&"
// marks an access key unless DT_NOPREFIX is given.
void DrawCaption(HDC dc, HFONT font, const std::string& caption, RECT rect, UINT flags);
// The size DrawText gives a caption: one line, or wrapped at wrapWidth when
// DT_WORDBREAK is among the flags.
SIZE MeasureCaption(HFONT font, const std::string& caption, int wrapWidth, UINT flags);
// Sets the window's text, which screen readers read, to the caption as
// shown: access marks removed.
void SetAccessibleText(const NativeControl& native, const std::string& caption);
// Repaints the whole control.
void Repaint(const NativeControl& native);
// Shows a new caption on a control of ours that draws its own: the
// window's text for screen readers, then a repaint.
void ShowCaption(const NativeControl& native, const std::string& caption);

// The window property under which a form keeps the control that has (or
// last had) the focus, which gets it back when the window is activated.
extern const wchar_t kFocusProperty[];
// Notes the control as the one that has the focus in its window.
void NoteFocus(HWND control);
// The key the controls act on, from a key-down message's virtual key.
TKey ToKey(WPARAM virtualKey);
// A dotted focus frame around the rectangle, where the control shows it.
void DrawFocusMark(const NativeControl& native, HDC dc, RECT around);

}  // namespace pulvik
