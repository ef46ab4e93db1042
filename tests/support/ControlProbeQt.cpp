/*
 * Answers the ControlProbe questions for the Qt backend. Each function reaches the control's
 * QWidget or QMenu through NativeAccess, then either reads it or sends it the Qt event the user's
 * action would cause. Where the result depends on the event loop,
 * TestApplication().ProcessMessages() runs afterwards. Menu probes read TPopupMenu::Open() right
 * after sending the event, then close any open popup so the next test starts without one.
 */
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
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

// Width comes from the font's horizontal advance, height from MeasureTextCell, so the size matches
// how a self-sizing label measures.
TSize TextSize(const TFont& font, const std::string& text) {
    QFont qfont = ToQFont(font);
    return {QFontMetrics(qfont).horizontalAdvance(ToQString(text)), MeasureTextCell(qfont).height};
}

// The menu opens without waiting: it is looked at, chosen from and closed
// once the click has been handled.
TPopupMenu* RightClick(const TControl& control, int choose) {
    // The first point is inside the widget; the second is the screen position where the menu would
    // appear.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(300, 200));
    QApplication::sendEvent(NativeAccess::Widget(control), &event);
    // Read while the popup is still up, before it is closed below.
    TPopupMenu* open = TPopupMenu::Open();
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup != nullptr) {
        // Index counts every QAction in the menu, separators included; an out-of-range index is a
        // test error.
        if (choose >= 0) popup->actions().at(choose)->trigger();
        popup->close();
    }
    return open;
}

// The list shows the item, then reports it as a choice of the user's.
void ChooseItem(TDriveComboBox& list, int index) {
    // The drive list's widget is taken to be a QComboBox.
    auto* combo = static_cast<QComboBox*>(NativeAccess::Widget(list));
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, the signal for a user's choice, so it is emitted
    // here by hand.
    emit combo->activated(index);
}

bool InsideParent(const TControl& control) {
    // A control without a parent gives false.
    return control.Parent() != nullptr &&
           NativeAccess::Widget(control)->parentWidget() == NativeAccess::Widget(*control.Parent());
}

void ShowActive(TForm& form) {
    QWidget* window = NativeAccess::Widget(form);
    window->show();
    // Making the window active lets its widgets take focus; processing messages delivers the show
    // and activation events.
    QApplication::setActiveWindow(window);
    TestApplication().ProcessMessages();
}

namespace {

QWidget* FocusedWidget() {
    QWidget* focus = QApplication::focusWidget();
    // When no widget has focus, keys go to the active window.
    return focus != nullptr ? focus : QApplication::activeWindow();
}

void SendKey(int key, Qt::KeyboardModifiers modifiers) {
    // Focus is looked up again for the release, since the press (such as Tab) can move it.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(FocusedWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(FocusedWidget(), &release);
}

}  // namespace

void PressKey(TKey key) {
    switch (key) {
        case TKey::Tab:
            return SendKey(Qt::Key_Tab, Qt::NoModifier);
        case TKey::BackTab:
            // Qt reports Shift+Tab as Key_Backtab with Shift held.
            return SendKey(Qt::Key_Backtab, Qt::ShiftModifier);
        case TKey::Space:
            return SendKey(Qt::Key_Space, Qt::NoModifier);
        case TKey::Enter:
            return SendKey(Qt::Key_Return, Qt::NoModifier);
        default:
            // Any other key arrives as a plain A.
            return SendKey(Qt::Key_A, Qt::NoModifier);
    }
}

TPopupMenu* PressMenuKey() {
    SendKey(Qt::Key_F10, Qt::ShiftModifier);
    TPopupMenu* open = TPopupMenu::Open();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    return open;
}

std::vector<std::string> CheckedItems(const TPopupMenu& menu) {
    std::vector<std::string> checked;
    for (QAction* action : NativeAccess::Menu(menu).actions()) {
        // Captions are returned as Qt shows them, with any access marks still present.
        if (action->isChecked()) checked.push_back(action->text().toStdString());
    }
    return checked;
}

// The tests' timers have no interval, so they are due at once.
void LetTimersTick() {
    for (int i = 0; i < 3; ++i) TestApplication().ProcessMessages();
}

}  // namespace pulvik::probe
