#include "controls/Menus.h"

#include "controls/Application.h"
#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

TPopupMenu* openMenu = nullptr;

// Shown as it stands: "&" in a unit would not be an access key.
std::wstring PlainMenuText(const std::string& caption) {
    std::wstring text;
    for (wchar_t c : Widen(caption)) {
        text += c;
        if (c == L'&') text += L'&';
    }
    return text;
}

}  // namespace

struct NativeMenu {
    ~NativeMenu() {
        if (menu != nullptr) DestroyMenu(menu);
    }
    HMENU menu = nullptr;
};

void TMenuItem::Click() {
    FireEvent(OnClick);
}

TPopupMenu::TPopupMenu() = default;

TPopupMenu::~TPopupMenu() {
    if (openMenu == this) openMenu = nullptr;
}

void TPopupMenu::Create(const std::string& name, std::vector<TMenuItem*> items) {
    name_ = name;
    items_ = std::move(items);
    native_ = std::make_unique<NativeMenu>();
    native_->menu = CreatePopupMenu();
    for (std::size_t i = 0; i < items_.size(); ++i)
        AppendMenuW(native_->menu, MF_STRING, i + 1, PlainMenuText(items_[i]->Caption()).c_str());
}

// The system's menu runs its own loop until the choice is made; the chosen
// item's OnClick then runs as any event does, after the menu has closed.
void TPopupMenu::Popup(int screenX, int screenY) {
    HWND owner = GetActiveWindow();
    if (owner == nullptr) owner = ApplicationWindow();
    openMenu = this;
    UINT chosen = static_cast<UINT>(TrackPopupMenu(
        native_->menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, screenX,
        screenY, 0, owner, nullptr));
    if (openMenu == this) openMenu = nullptr;
    if (chosen >= 1 && chosen <= items_.size()) items_[chosen - 1]->Click();
}

TPopupMenu* TPopupMenu::Open() {
    return openMenu;
}

}  // namespace pulvik
