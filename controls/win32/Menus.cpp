#include "controls/Menus.h"

#include "controls/AccelText.h"
#include "controls/win32/NativeControl.h"

namespace pulvik {

struct NativeMenu {
    ~NativeMenu() {
        if (menu != nullptr) DestroyMenu(menu);
    }
    HMENU menu = nullptr;
};

void DeleteNative(NativeMenu* native) {
    delete native;
}

// Item i has the command i + 1, as 0 means that nothing was chosen.
void TPopupMenu::NativeCreate() {
    native_.reset(new NativeMenu);
    native_->menu = CreatePopupMenu();
    for (std::size_t i = 0; i < items_.size(); ++i)
        AppendMenuW(native_->menu, MF_STRING, i + 1,
                    Widen(PlainAccelText(items_[i]->Caption())).c_str());
}

// The system's menu runs its own loop until the choice is made; the chosen
// item's OnClick then runs as any event does, after the menu has closed.
void TPopupMenu::Popup(int screenX, int screenY) {
    HWND owner = GetActiveWindow();
    if (owner == nullptr) owner = ApplicationWindow();
    Opened();
    UINT chosen = static_cast<UINT>(TrackPopupMenu(
        native_->menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, screenX,
        screenY, 0, owner, nullptr));
    Closed();
    if (chosen >= 1) Chosen(chosen - 1);
}

}  // namespace pulvik
