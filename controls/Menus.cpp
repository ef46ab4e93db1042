#include "controls/Menus.h"

#include "controls/Application.h"

namespace pulvik {
namespace {

TPopupMenu* openMenu = nullptr;

}  // namespace

void TMenuItem::Click() {
    FireEvent(OnClick);
}

void TMenuItem::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (menu_ == nullptr) return;
    if (checked && radioItem_) {
        for (TMenuItem* other : menu_->items_) {
            if (other != this && other->radioItem_) other->checked_ = false;
        }
    }
    if (menu_->native_) menu_->NativeShowChecks();
}

TPopupMenu::TPopupMenu() = default;

TPopupMenu::~TPopupMenu() {
    Closed();
}

void TPopupMenu::Create(const std::string& name, std::vector<TMenuItem*> items) {
    name_ = name;
    items_ = std::move(items);
    for (TMenuItem* item : items_) item->menu_ = this;
    NativeCreate();
    NativeShowChecks();
}

TPopupMenu* TPopupMenu::Open() {
    return openMenu;
}

void TPopupMenu::Opened() {
    openMenu = this;
}

void TPopupMenu::Closed() {
    if (openMenu == this) openMenu = nullptr;
}

// The items' handlers decide the checks: the menu shows what they left,
// whatever the toolkit marked on its own when the item was chosen.
void TPopupMenu::Chosen(std::size_t index) {
    if (index < items_.size()) items_[index]->Click();
    if (native_) NativeShowChecks();
}

}  // namespace pulvik
