#include "controls/DriveComboBox.h"

#include "controls/win32/NativeControl.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace pulvik {
namespace {

const int kVisibleRows = 8;

// The drop-down list: only a choice of the user's reports here (the list's
// own changes do not).
struct DriveComboNative : NativeControl {
    DriveComboNative(TControl* owner, std::function<void()> chosen)
        : NativeControl(owner), chosen(std::move(chosen)) {}

    ~DriveComboNative() override {
        HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
        if (root != nullptr && GetPropW(root, kFocusProperty) == hwnd)
            RemovePropW(root, kFocusProperty);
    }

    void Notify(WORD code) override {
        if (code == CBN_SELCHANGE) chosen();
    }

    std::function<void()> chosen;
};

// The system's list knows nothing of our tab order: Tab goes to the rule,
// and the control that has the focus is noted for the window.
LRESULT CALLBACK ComboKeys(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) {
    auto* native = reinterpret_cast<DriveComboNative*>(data);
    switch (message) {
        case WM_GETDLGCODE:
            return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTTAB;
        case WM_KEYDOWN: {
            TKey key = ToKey(wParam);
            bool tab = key == TKey::Tab || key == TKey::BackTab;
            if (tab && native->owner->KeyPressed(key)) return 0;
            break;
        }
        case WM_SETFOCUS:
            NoteFocus(hwnd);
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, ComboKeys, 1);
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The closed list keeps the height the system gives its font; the height
// handed to the window is that of the open list, eight rows.
void FitOpenList(HWND combo) {
    RECT closed;
    GetWindowRect(combo, &closed);
    int row = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    int open = (closed.bottom - closed.top) + kVisibleRows * row + 2;
    SetWindowPos(combo, nullptr, 0, 0, closed.right - closed.left, open,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void TDriveComboBox::NativeCreate(TControl& parent, const std::string& name, const TBounds& bounds,
                                  const TFont& font) {
    auto* native = new DriveComboNative(this, [this] { Chosen(); });
    HWND combo = CreateSystemControl(*native, parent, L"COMBOBOX",
                                     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
    // The only control of its window that takes the focus.
    HWND root = GetAncestor(combo, GA_ROOT);
    if (root != nullptr && GetPropW(root, kFocusProperty) == nullptr)
        SetPropW(root, kFocusProperty, combo);
    SetWindowSubclass(combo, ComboKeys, 1, reinterpret_cast<DWORD_PTR>(native));
    Attach(&parent, name, native, bounds, "", font);
    FitOpenList(combo);
}

void TDriveComboBox::NativeSetItems(const std::vector<std::string>& texts) {
    HWND combo = Native().hwnd;
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::string& text : texts)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(text).c_str()));
    FitOpenList(combo);
}

void TDriveComboBox::NativeSelect(int index) {
    SendMessageW(Native().hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int TDriveComboBox::NativeSelection() const {
    return static_cast<int>(SendMessageW(Native().hwnd, CB_GETCURSEL, 0, 0));
}

}  // namespace pulvik
