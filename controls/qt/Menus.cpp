/*
 * Builds a Qt menu from the popup menu's items, one action per item in order, so an action's place
 * in the menu is its item's index. Checks are later set by that index, and choosing, opening and
 * closing are reported back through Chosen, Opened and Closed.
 */
#include "controls/Menus.h"

#include "controls/AccelText.h"
#include "controls/qt/NativeControl.h"

namespace pulvik {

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
        if (items_[i]->RadioItem()) {
            action->setCheckable(true);
            // In the exclusive group, checking one radio action unchecks the others.
            native_->radioItems.addAction(action);
        }
        QObject::connect(action, &QAction::triggered, &menu, [this, i] { Chosen(i); });
    }
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] { Opened(); });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [this] { Closed(); });
}

void TPopupMenu::NativeShowChecks() {
    QList<QAction*> actions = native_->menu.actions();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        QAction* action = actions.at(static_cast<qsizetype>(i));
        // An item that is neither a radio item nor checked is made uncheckable, so it shows no
        // mark.
        action->setCheckable(items_[i]->RadioItem() || items_[i]->Checked());
        action->setChecked(items_[i]->Checked());
    }
}

// Opens without waiting: the menu tells when it shows, hides and is chosen
// from.
void TPopupMenu::Popup(int screenX, int screenY) {
    native_->menu.popup(QPoint(screenX, screenY));
}

}  // namespace pulvik
