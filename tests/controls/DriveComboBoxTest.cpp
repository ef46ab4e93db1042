/*
 * Checks TDriveComboBox over a source the test owns: it starts on the default item and reports
 * OnChange only when the selected drive really changes, by SetDrive or by a user's choice. A
 * reload through CheckForChanges keeps a selection that survives, falls back to the default when
 * it vanished, and selects nothing without a default in range.
 */
#include <gtest/gtest.h>

#include "HostForm.h"
#include "controls/DriveComboBox.h"
#include "controls/GroupBox.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

// A drive list over a source the test edits; each edit is reported as a
// change at the next check.
class DriveComboBoxTest : public testing::Test, public HostForm {
  protected:
    DriveComboBoxTest() {
        source.items = {
            {"/", "/ [vda]"}, {"/home", "/home [data]"}, {"/mnt/usb", "/mnt/usb [sdb1]"}};
        source.defaultIndex = 1;
        box.Create(form, "HDDGroupBox", {8, 100, 257, 171}, "Harddisk info:", kTahoma11);
        drives.Create(box, "DriveBox", {4, 149, 119, 19}, kTahoma11);
        // The first callback hands the current source; the second returns changed and clears it
        // through std::exchange, so each edit is seen at one check only.
        drives.SetDriveSource([this] { return source; },
                              [this] { return std::exchange(changed, false); });
        drives.OnChange = [this] { ++changes; };
    }
    // changes is reset before the check, so counts after an Edit cover the reload alone.
    void Edit(std::vector<TDriveItem> items, int defaultIndex) {
        source.items = std::move(items);
        source.defaultIndex = defaultIndex;
        changed = true;
        changes = 0;
        drives.CheckForChanges();
    }

    TGroupBox box;
    TDriveComboBox drives;
    TDriveItems source;
    bool changed = false;
    int changes = 0;
};

TEST_F(DriveComboBoxTest, StartsOnTheDefaultDrive) {
    EXPECT_EQ(drives.ItemCount(), 3);
    EXPECT_EQ(drives.Drive(), "/home");
    EXPECT_EQ(probe::AccessibleText(drives), "/home [data]");
    EXPECT_EQ(changes, 0);
}

TEST_F(DriveComboBoxTest, PickingADriveReportsOnlyAChange) {
    drives.SetDrive("/mnt/usb");
    EXPECT_EQ(drives.Drive(), "/mnt/usb");
    EXPECT_EQ(changes, 1);
    drives.SetDrive("/mnt/usb");
    // Setting the drive already selected reports nothing.
    EXPECT_EQ(changes, 1);
}

TEST_F(DriveComboBoxTest, AChoiceOfTheUsersReportsOnlyAChange) {
    probe::ChooseItem(drives, 0);
    EXPECT_EQ(drives.Drive(), "/");
    EXPECT_EQ(probe::AccessibleText(drives), "/ [vda]");
    EXPECT_EQ(changes, 1);
    probe::ChooseItem(drives, 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(DriveComboBoxTest, AVanishedSelectionFallsBackAndReportsOnce) {
    drives.SetDrive("/mnt/usb");
    Edit({{"/", "/ [vda]"}, {"/home", "/home [data]"}}, 1);
    EXPECT_EQ(drives.Drive(), "/home");
    EXPECT_EQ(drives.ItemCount(), 2);
    // /mnt/usb is gone, so the selection falls to the default index 1, /home, with one change
    // reported.
    EXPECT_EQ(changes, 1);
}

TEST_F(DriveComboBoxTest, ASurvivingSelectionReportsNothing) {
    drives.SetDrive("/mnt/usb");
    Edit({{"/", "/ [vda]"}, {"/mnt/usb", "/mnt/usb [sdb1]"}, {"/srv", "/srv [vdc]"}}, 0);
    EXPECT_EQ(drives.Drive(), "/mnt/usb");
    EXPECT_EQ(probe::AccessibleText(drives), "/mnt/usb [sdb1]");
    // The default 0 is not used, since the selected drive is still in the list.
    EXPECT_EQ(changes, 0);
}

TEST_F(DriveComboBoxTest, NoChangeReportedMeansNoReload) {
    source.items.pop_back();
    // The source shrank but changed stays false, so nothing reloads and three items remain.
    drives.CheckForChanges();
    EXPECT_EQ(drives.ItemCount(), 3);
    EXPECT_EQ(changes, 0);
}

TEST_F(DriveComboBoxTest, WithoutADefaultNothingIsSelected) {
    Edit({{"/", "/ [vda]"}}, -1);
    EXPECT_EQ(drives.Drive(), "");
    // An index of 5 in a one-item list selects nothing, as -1 does.
    Edit({{"/", "/ [vda]"}}, 5);
    EXPECT_EQ(drives.Drive(), "");
}

}  // namespace
}  // namespace pulvik
