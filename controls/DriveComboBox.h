// The drive list: a drop-down that cannot be edited, one item per drive,
// following drives that come and go.
#pragma once

#include <functional>
#include <vector>

#include "controls/Control.h"
#include "controls/Timer.h"

namespace pulvik {

struct TDriveItem {
    std::string drive;  // what the list hands out as Drive()
    std::string text;   // what the item shows
};

struct TDriveItems {
    std::vector<TDriveItem> items;
    int defaultIndex = -1;  // the working directory's drive; -1 for none
};

class TDriveComboBox : public TControl {
  public:
    void Create(TControl& parent, const std::string& name, const TBounds& bounds,
                const TFont& font);

    // Where the list comes from, and a check (never blocking) whether it
    // has changed. The list is read at once and again after each change.
    void SetDriveSource(std::function<TDriveItems()> list, std::function<bool()> changed);
    // Reads the list again if the source reports a change. A selection that
    // has vanished falls back to the default drive and raises OnChange.
    void CheckForChanges();

    // The selected drive; empty when none is selected.
    std::string Drive() const;
    // Selects a drive as the user would, raising OnChange when it differs.
    void SetDrive(const std::string& drive);
    int ItemCount() const;

    TNotifyEvent OnChange;

  private:
    void Reload(bool reportChange);
    // The user picked an item in the list.
    void Chosen();
    // Native hooks: make the widget, replace its items, show a selection
    // (-1: none) and read the one shown.
    void NativeCreate(TControl& parent, const std::string& name, const TBounds& bounds,
                      const TFont& font);
    void NativeSetItems(const std::vector<std::string>& texts);
    void NativeSelect(int index);
    int NativeSelection() const;

    std::function<TDriveItems()> list_;
    std::function<bool()> changed_;
    std::vector<TDriveItem> items_;
    int lastIndex_ = -1;  // the selection last reported
    TTimer watch_;
};

}  // namespace pulvik
