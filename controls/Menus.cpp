#include "controls/Menus.h"

#include "controls/Application.h"

namespace pulvik {
namespace {

TPopupMenu* openMenu = nullptr;

}  // namespace

void TMenuItem::Click() {
    FireEvent(OnClick);
}

TPopupMenu::TPopupMenu() = default;

TPopupMenu::~TPopupMenu() {
    Closed();
}

void TPopupMenu::Create(const std::string& name, std::vector<TMenuItem*> items) {
    name_ = name;
    items_ = std::move(items);
    NativeCreate();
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

void TPopupMenu::Chosen(std::size_t index) {
    if (index < items_.size()) items_[index]->Click();
}

}  // namespace pulvik
