#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"
#include "support/ControlProbe.h"
#include "support/TestApplication.h"

namespace pulvik::probe {

std::string AccessibleText(const TControl& control) {
    return NativeAccess::Widget(control)->accessibleName().toStdString();
}

std::string WindowTitle(const TForm& form) {
    return NativeAccess::Widget(form)->windowTitle().toStdString();
}

TSize TextSize(const TFont& font, const std::string& text) {
    QFont qfont = ToQFont(font);
    return {QFontMetrics(qfont).horizontalAdvance(ToQString(text)), MeasureTextCell(qfont).height};
}

// The menu opens without waiting: it is looked at, chosen from and closed
// once the click has been handled.
TPopupMenu* RightClick(const TControl& control, int choose) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(300, 200));
    QApplication::sendEvent(NativeAccess::Widget(control), &event);
    TPopupMenu* open = TPopupMenu::Open();
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup != nullptr) {
        if (choose >= 0) popup->actions().at(choose)->trigger();
        popup->close();
    }
    return open;
}

// The list shows the item, then reports it as a choice of the user's.
void ChooseItem(TDriveComboBox& list, int index) {
    auto* combo = static_cast<QComboBox*>(NativeAccess::Widget(list));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

bool InsideParent(const TControl& control) {
    return control.Parent() != nullptr &&
           NativeAccess::Widget(control)->parentWidget() == NativeAccess::Widget(*control.Parent());
}

// The tests' timers have no interval, so they are due at once.
void LetTimersTick() {
    for (int i = 0; i < 3; ++i) TestApplication().ProcessMessages();
}

}  // namespace pulvik::probe
