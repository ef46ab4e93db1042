#include "controls/Menus.h"

#include <QMenu>

#include "controls/Application.h"
#include "controls/qt/NativeControl.h"

namespace pulvik {
namespace {

TPopupMenu* openMenu = nullptr;

}  // namespace

struct NativeMenu {
    QMenu menu;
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
    QMenu& menu = native_->menu;
    menu.setObjectName(ToQString(name));
    for (TMenuItem* item : items_) {
        QAction* action = menu.addAction(ToQString(item->Caption()));
        action->setObjectName(ToQString(item->Name()));
        // Shown as it stands: "&" in a unit would not be an access key.
        action->setText(ToQString(item->Caption()).replace(QLatin1Char('&'), QLatin1String("&&")));
        QObject::connect(action, &QAction::triggered, &menu, [item] { item->Click(); });
    }
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] { openMenu = this; });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [this] {
        if (openMenu == this) openMenu = nullptr;
    });
}

void TPopupMenu::Popup(int screenX, int screenY) {
    native_->menu.popup(QPoint(screenX, screenY));
}

TPopupMenu* TPopupMenu::Open() {
    return openMenu;
}

}  // namespace pulvik
