#include "controls/Menus.h"

#include "controls/AccelText.h"
#include "controls/win32/NativeControl.h"

namespace pulvik {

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

// A radio item's check shows as a round mark.
void TPopupMenu::NativeShowChecks() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE;
        info.fType = MFT_STRING | (items_[i]->RadioItem() ? MFT_RADIOCHECK : 0);
        info.fState = items_[i]->Checked() ? MFS_CHECKED : MFS_UNCHECKED;
        SetMenuItemInfoW(native_->menu, static_cast<UINT>(i), TRUE, &info);
    }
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
