/*
 * Backs the drive list with a read-only combo box. Items and the selection are set from the
 * control's side with the box's signals blocked, so only a user's choice reaches Chosen, after the
 * box's accessible name takes the chosen text.
 */
#include "controls/DriveComboBox.h"

#include <QComboBox>

#include "controls/qt/NativeControl.h"

namespace pulvik {
namespace {

QComboBox* Combo(QWidget* widget) {
    return static_cast<QComboBox*>(widget);
}

}  // namespace

void TDriveComboBox::NativeCreate(TControl& parent, const std::string& name, const TBounds& bounds,
                                  const TFont& font) {
    auto* widget = new QComboBox(ParentWidget(parent));
    widget->setEditable(false);
    widget->setMaxVisibleItems(8);
    widget->setFocusPolicy(Qt::StrongFocus);
    Attach(&parent, name, new NativeControl(widget), bounds, "", font);
    // Only a choice of the user's comes here; the list's own changes do not.
    QObject::connect(widget, QOverload<int>::of(&QComboBox::activated), widget,
                     [this, widget](int) {
                         widget->setAccessibleName(widget->currentText());
                         Chosen();
                     });
}

void TDriveComboBox::NativeSetItems(const std::vector<std::string>& texts) {
    QComboBox* combo = Combo(Native().widget);
    // Blocked while the list is cleared and refilled, so no signal of the box's fires for items on
    // their way out or in.
    QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& text : texts) combo->addItem(ToQString(text));
}

void TDriveComboBox::NativeSelect(int index) {
    QComboBox* combo = Combo(Native().widget);
    QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
    // The name follows the shown text, as it does on a user's choice; an index of -1 leaves both
    // empty.
    combo->setAccessibleName(combo->currentText());
}

int TDriveComboBox::NativeSelection() const {
    return Combo(Native().widget)->currentIndex();
}

}  // namespace pulvik
