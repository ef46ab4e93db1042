#include "controls/Menus.h"

#include <QMenu>

#include "controls/AccelText.h"
#include "controls/qt/NativeControl.h"

namespace pulvik {

struct NativeMenu {
    QMenu menu;
};

void DeleteNative(NativeMenu* native) {
    delete native;
}

void TPopupMenu::NativeCreate() {
    native_.reset(new NativeMenu);
    QMenu& menu = native_->menu;
    menu.setObjectName(ToQString(name_));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        QAction* action = menu.addAction(ToQString(PlainAccelText(items_[i]->Caption())));
        action->setObjectName(ToQString(items_[i]->Name()));
        QObject::connect(action, &QAction::triggered, &menu, [this, i] { Chosen(i); });
    }
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] { Opened(); });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [this] { Closed(); });
}

// Opens without waiting: the menu tells when it shows, hides and is chosen
// from.
void TPopupMenu::Popup(int screenX, int screenY) {
    native_->menu.popup(QPoint(screenX, screenY));
}

}  // namespace pulvik
