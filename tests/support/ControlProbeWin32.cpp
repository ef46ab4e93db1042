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

// Sends a context-menu request to the window and sees which menu opened.
TPopupMenu* RequestMenu(HWND hwnd, LPARAM position, int choose) {
    seenMenu = nullptr;
    itemToChoose = choose;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, LookAtTheMenu);
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), position);
    // Where no menu opened, nothing ran the timer: take it away unseen.
    KillTimer(nullptr, timer);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
    return seenMenu;
}

TPopupMenu* RightClick(const TControl& control, int choose) {
    RECT r;
    GetWindowRect(Hwnd(control), &r);
    return RequestMenu(Hwnd(control), MAKELPARAM(r.left + 2, r.top + 2), choose);
}

void ShowActive(TForm& form) {
    ShowWindow(Hwnd(form), SW_SHOW);
    SetForegroundWindow(Hwnd(form));
    SetActiveWindow(Hwnd(form));
    TestApplication().ProcessMessages();
}

// Shift is held through the thread's keyboard state, which the controls
// read as the key arrives.
void PressKey(TKey key) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    BYTE before = state[VK_SHIFT];
    state[VK_SHIFT] = key == TKey::BackTab ? 0x80 : 0;
    SetKeyboardState(state);
    WPARAM virtualKey = key == TKey::Space   ? VK_SPACE
                        : key == TKey::Enter ? VK_RETURN
                        : key == TKey::Other ? 'A'
                                             : VK_TAB;
    SendMessageW(GetFocus(), WM_KEYDOWN, virtualKey, 1);
    SendMessageW(GetFocus(), WM_KEYUP, virtualKey, 1 | (3u << 30));
    state[VK_SHIFT] = before;
    SetKeyboardState(state);
}

// What the system does with Shift+F10: a context-menu request from the
// keyboard, to the window with the focus.
TPopupMenu* PressMenuKey() {
    return RequestMenu(GetFocus(), -1, -1);
}

std::vector<std::string> CheckedItems(const TPopupMenu& menu) {
    std::vector<std::string> checked;
    HMENU handle = NativeAccess::Menu(menu);
    for (int i = 0; i < GetMenuItemCount(handle); ++i) {
        if (!(GetMenuState(handle, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED)) continue;
        wchar_t text[64] = {};
        GetMenuStringW(handle, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        checked.push_back(Narrow(text));
    }
    return checked;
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
