#include "support/ControlProbe.h"
#include "support/TestApplication.h"

// Last: the system's headers turn some names into macros.
#include "controls/win32/NativeControl.h"
#include "controls/win32/WindowTimer.h"

namespace pulvik::probe {
namespace {

HWND Hwnd(const TControl& control) {
    return NativeAccess::Of(control).hwnd;
}

std::string WindowText(HWND hwnd) {
    wchar_t buffer[256];
    int size = GetWindowTextW(hwnd, buffer, 256);
    return Narrow(std::wstring(buffer, static_cast<std::size_t>(size)));
}

// While the menu runs its own loop, a timer notes which menu is open and
// then closes it, or picks an item from the keyboard.
TPopupMenu* seenMenu = nullptr;
int itemToChoose = -1;

void CALLBACK LookAtTheMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    seenMenu = TPopupMenu::Open();
    if (itemToChoose < 0) {
        EndMenu();
        return;
    }
    HWND owner = GetActiveWindow() ? GetActiveWindow() : ApplicationWindow();
    for (int i = 0; i <= itemToChoose; ++i) PostMessageW(owner, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(owner, WM_KEYDOWN, VK_RETURN, 0);
}

}  // namespace

std::string AccessibleText(const TControl& control) {
    return WindowText(Hwnd(control));
}

std::string WindowTitle(const TForm& form) {
    return WindowText(Hwnd(form));
}

TSize TextSize(const TFont& font, const std::string& text) {
    HFONT handle = MakeFont(font, DEFAULT_QUALITY);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, handle);
    std::wstring wide = Widen(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(handle);
    return {size.cx, size.cy};
}

TPopupMenu* RightClick(const TControl& control, int choose) {
    seenMenu = nullptr;
    itemToChoose = choose;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, LookAtTheMenu);
    RECT r;
    GetWindowRect(Hwnd(control), &r);
    SendMessageW(Hwnd(control), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Hwnd(control)),
                 MAKELPARAM(r.left + 2, r.top + 2));
    // Where no menu opened, nothing ran the timer: take it away unseen.
    KillTimer(nullptr, timer);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
    return seenMenu;
}

// As the list reports a choice to its parent.
void ChooseItem(TDriveComboBox& list, int index) {
    HWND combo = Hwnd(list);
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

bool InsideParent(const TControl& control) {
    return control.Parent() != nullptr && GetParent(Hwnd(control)) == Hwnd(*control.Parent());
}

void LetTimersTick() {
    WindowTimer::PostDueTicks();
    TestApplication().ProcessMessages();
}

}  // namespace pulvik::probe
