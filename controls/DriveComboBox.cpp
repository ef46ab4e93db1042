/*
 * A drive drop-down fed by a list function and a change check. SetDriveSource installs both and
 * loads the list at once. A one-second timer made in Create calls CheckForChanges, which reloads
 * only when the check says so. Reload keeps the previous drive selected by matching its drive
 * string, else falls back to the default index. lastIndex_ holds the selection last reported, so
 * Chosen and SetDrive raise OnChange only when the selection differs from it.
 */
#include "controls/DriveComboBox.h"

#include "controls/Application.h"

namespace pulvik {

void TDriveComboBox::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                            const TFont& font) {
    NativeCreate(parent, name, bounds, font);
    // Drives come and go: look for a change once a second.
    watch_.Create(name + "Watch", 1000);
    watch_.OnTimer = [this] { CheckForChanges(); };
}

void TDriveComboBox::SetDriveSource(std::function<TDriveItems()> list,
                                    std::function<bool()> changed) {
    list_ = std::move(list);
    changed_ = std::move(changed);
    // The first load reports nothing, even though no earlier selection exists to match.
    Reload(false);
}

void TDriveComboBox::CheckForChanges() {
    // Without a change check, or while it returns false, the list stays as loaded.
    if (changed_ && changed_()) Reload(true);
}

// Only a change the list makes itself is reported here: the selected drive
// vanished and the default one took its place.
void TDriveComboBox::Reload(bool reportChange) {
    if (!list_) return;
    // Read before items_ is replaced, since Drive() looks the index up in items_.
    std::string previous = Drive();
    TDriveItems fresh = list_();
    items_ = fresh.items;
    std::vector<std::string> texts;
    int selected = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        texts.push_back(items_[i].text);
        // An empty previous drive never matches. If two items share a drive, the later one is
        // selected.
        if (!previous.empty() && items_[i].drive == previous) selected = static_cast<int>(i);
    }
    bool vanished = selected < 0;
    if (vanished)
        selected = fresh.defaultIndex < static_cast<int>(items_.size()) ? fresh.defaultIndex : -1;
    NativeSetItems(texts);
    NativeSelect(selected);
    // The selection made here counts as reported, so Chosen does not treat it as a user pick.
    lastIndex_ = selected;
    if (reportChange && vanished) FireEvent(OnChange);
}

void TDriveComboBox::Chosen() {
    int index = NativeSelection();
    // Picking the item already reported raises no event.
    if (index == lastIndex_) return;
    lastIndex_ = index;
    FireEvent(OnChange);
}

std::string TDriveComboBox::Drive() const {
    int index = NativeSelection();
    // The result is empty when nothing is selected or the index lies outside the current items.
    if (index < 0 || index >= static_cast<int>(items_.size())) return "";
    return items_[index].drive;
}

void TDriveComboBox::SetDrive(const std::string& drive) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // A drive not in the list leaves the selection and lastIndex_ unchanged.
        if (items_[i].drive != drive) continue;
        NativeSelect(static_cast<int>(i));
        // The item is selected anyway, but no event fires when it was already the reported one.
        if (static_cast<int>(i) == lastIndex_) return;
        lastIndex_ = static_cast<int>(i);
        FireEvent(OnChange);
        return;
    }
}

int TDriveComboBox::ItemCount() const {
    return static_cast<int>(items_.size());
}

}  // namespace pulvik
