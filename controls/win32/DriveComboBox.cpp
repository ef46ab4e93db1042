#include "controls/DriveComboBox.h"

#include "controls/Application.h"
#include "controls/win32/NativeControl.h"
#include "controls/win32/WindowTimer.h"

namespace pulvik {
namespace {

const int kVisibleRows = 8;

// The drop-down list: only a choice of the user's reports here (the list's
// own changes are reported by Reload), and drives that come and go are
// looked for once a second.
struct DriveComboNative : NativeControl {
    DriveComboNative(TControl* owner, std::function<void()> chosen, std::function<void()> watch)
        : NativeControl(owner), chosen(std::move(chosen)), watch(std::move(watch)) {}

    ~DriveComboNative() override {
        HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
        if (root != nullptr && GetPropW(root, kFocusProperty) == hwnd)
            RemovePropW(root, kFocusProperty);
    }

    void Notify(WORD code) override {
        if (code == CBN_SELCHANGE) chosen();
    }

    std::function<void()> chosen;
    WindowTimer watch;
};

int Selection(HWND combo) {
    return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
}

// The closed list keeps the height the system gives its font; the height
// handed to the window is that of the open list, eight rows.
void FitOpenList(const TControl& control) {
    HWND combo = control.Native().hwnd;
    RECT closed;
    GetWindowRect(combo, &closed);
    int row = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    int open = (closed.bottom - closed.top) + kVisibleRows * row + 2;
    SetWindowPos(combo, nullptr, 0, 0, closed.right - closed.left, open,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void TDriveComboBox::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                            const TFont& font) {
    auto native = std::make_unique<DriveComboNative>(
        this,
        [this] {
            int index = Selection(Native().hwnd);
            if (index == lastIndex_) return;
            lastIndex_ = index;
            FireEvent(OnChange);
        },
        [this] { CheckForChanges(); });
    HWND combo = CreateSystemControl(*native, parent, L"COMBOBOX",
                                     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
    // The only control of its window that takes the focus.
    HWND root = GetAncestor(combo, GA_ROOT);
    if (root != nullptr && GetPropW(root, kFocusProperty) == nullptr)
        SetPropW(root, kFocusProperty, combo);
    native->watch.Start(1000);
    Attach(&parent, name, std::move(native), bounds, "", font);
    FitOpenList(*this);
}

void TDriveComboBox::SetDriveSource(std::function<TDriveItems()> list,
                                    std::function<bool()> changed) {
    list_ = std::move(list);
    changed_ = std::move(changed);
    Reload(false);
}

void TDriveComboBox::CheckForChanges() {
    if (changed_ && changed_()) Reload(true);
}

void TDriveComboBox::Reload(bool reportChange) {
    if (!list_) return;
    std::string previous = Drive();
    TDriveItems fresh = list_();
    items_ = fresh.items;
    HWND combo = Native().hwnd;
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    int selected = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        SendMessageW(combo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Widen(items_[i].text).c_str()));
        if (!previous.empty() && items_[i].drive == previous) selected = static_cast<int>(i);
    }
    bool vanished = selected < 0;
    if (vanished)
        selected = fresh.defaultIndex < static_cast<int>(items_.size()) ? fresh.defaultIndex : -1;
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    lastIndex_ = selected;
    FitOpenList(*this);
    if (reportChange && vanished) FireEvent(OnChange);
}

std::string TDriveComboBox::Drive() const {
    int index = Selection(Native().hwnd);
    if (index < 0 || index >= static_cast<int>(items_.size())) return "";
    return items_[index].drive;
}

void TDriveComboBox::SetDrive(const std::string& drive) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].drive != drive) continue;
        SendMessageW(Native().hwnd, CB_SETCURSEL, i, 0);
        if (static_cast<int>(i) == lastIndex_) return;
        lastIndex_ = static_cast<int>(i);
        FireEvent(OnChange);
        return;
    }
}

int TDriveComboBox::ItemCount() const {
    return static_cast<int>(items_.size());
}

}  // namespace pulvik
