#include "controls/DriveComboBox.h"

#include <QComboBox>
#include <QTimer>

#include "controls/Application.h"
#include "controls/qt/NativeControl.h"

namespace pulvik {
namespace {

QComboBox* Combo(const TControl& control) {
    return static_cast<QComboBox*>(control.Native().widget.data());
}

}  // namespace

void TDriveComboBox::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                            const TFont& font) {
    auto* widget = new QComboBox(ParentWidget(parent));
    widget->setEditable(false);
    widget->setMaxVisibleItems(8);
    widget->setFocusPolicy(Qt::StrongFocus);
    Attach(&parent, name, std::make_unique<NativeControl>(widget), bounds, "", font);
    // Drives come and go: look for a change once a second.
    auto* watch = new QTimer(widget);
    watch->setInterval(1000);
    QObject::connect(watch, &QTimer::timeout, widget, [this] { CheckForChanges(); });
    watch->start();
    // Only a choice of the user's reports here; the list's own changes are
    // reported by Reload.
    QObject::connect(widget, QOverload<int>::of(&QComboBox::activated), widget,
                     [this, widget](int index) {
                         if (index == lastIndex_) return;
                         lastIndex_ = index;
                         widget->setAccessibleName(widget->currentText());
                         FireEvent(OnChange);
                     });
}

void TDriveComboBox::SetDriveSource(std::function<TDriveItems()> list,
                                    std::function<bool()> changed) {
    list_ = std::move(list);
    changed_ = std::move(changed);
    Reload(false);
}

void TDriveComboBox::CheckForChanges() {
    if (changed_ && changed_()) Reload(true);
}

void TDriveComboBox::Reload(bool reportChange) {
    if (!list_) return;
    std::string previous = Drive();
    TDriveItems fresh = list_();
    items_ = fresh.items;
    QComboBox* combo = Combo(*this);
    QSignalBlocker block(combo);
    combo->clear();
    int selected = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        combo->addItem(ToQString(items_[i].text));
        if (!previous.empty() && items_[i].drive == previous) selected = static_cast<int>(i);
    }
    bool vanished = selected < 0;
    if (vanished)
        selected = fresh.defaultIndex < static_cast<int>(items_.size()) ? fresh.defaultIndex : -1;
    combo->setCurrentIndex(selected);
    lastIndex_ = selected;
    combo->setAccessibleName(combo->currentText());
    if (reportChange && vanished) FireEvent(OnChange);
}

std::string TDriveComboBox::Drive() const {
    int index = Combo(*this)->currentIndex();
    if (index < 0 || index >= static_cast<int>(items_.size())) return "";
    return items_[index].drive;
}

void TDriveComboBox::SetDrive(const std::string& drive) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].drive != drive) continue;
        QComboBox* combo = Combo(*this);
        combo->setCurrentIndex(static_cast<int>(i));
        if (static_cast<int>(i) == lastIndex_) return;
        lastIndex_ = static_cast<int>(i);
        combo->setAccessibleName(combo->currentText());
        FireEvent(OnChange);
        return;
    }
}

int TDriveComboBox::ItemCount() const {
    return static_cast<int>(items_.size());
}

}  // namespace pulvik
