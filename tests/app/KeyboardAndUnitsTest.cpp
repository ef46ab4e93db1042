// The main window for keyboard and screen-reader users: its tab order, the
// unit menus' marks and the gauges' names.
#include <gtest/gtest.h>

#include "app/MainWindowFixture.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

class KeyboardAndUnitsTest : public MainWindowTest {};

// Once shown, the drive list has focus. Tab must walk through the two group boxes and the clock
// button, then back to the drive list.
TEST_F(KeyboardAndUnitsTest, TabVisitsTheDriveListTheBoxesAndTheClocksButton) {
    probe::ShowActive(frm);
    const TControl* order[] = {&frm.HDDGroupBox, &frm.RamGroupBox, &frm.SBtnCPU, &frm.DriveBox};
    EXPECT_TRUE(frm.DriveBox.Focused());
    for (const TControl* next : order) {
        probe::PressKey(TKey::Tab);
        EXPECT_TRUE(next->Focused()) << next->Name();
    }
    // On the button, Space stops the clock and starts it again.
    probe::PressKey(TKey::BackTab);
    ASSERT_TRUE(frm.SBtnCPU.Focused());
    // The starting state is read first, so the test holds for a timer that is either running or
    // stopped.
    bool running = frm.CPUTimer.Enabled();
    probe::PressKey(TKey::Space);
    EXPECT_EQ(frm.CPUTimer.Enabled(), !running);
    probe::PressKey(TKey::Space);
    EXPECT_EQ(frm.CPUTimer.Enabled(), running);
    frm.Hide();
}

TEST_F(KeyboardAndUnitsTest, EachUnitMenuMarksTheUnitInUse) {
    using Checked = std::vector<std::string>;
    // FormCreate marks GB for disks and MB for memory. Each pick must then leave exactly its own
    // item marked and set the matching format.
    frm.FormCreate();
    EXPECT_EQ(probe::CheckedItems(frm.BytePopupMenu), Checked{"GB"});
    EXPECT_EQ(probe::CheckedItems(frm.RamPopMenu), Checked{"MB"});
    const struct {
        TMenuItem& item;
        const TPopupMenu& menu;
        const char* unit;
    } picks[] = {{frm.B2, frm.BytePopupMenu, "TB"}, {frm.KB1, frm.BytePopupMenu, "KB"},
                 {frm.B1, frm.BytePopupMenu, "B"},  {frm.GB2, frm.RamPopMenu, "GB"},
                 {frm.B3, frm.RamPopMenu, "B"},     {frm.KB2, frm.RamPopMenu, "KB"}};
    for (const auto& pick : picks) {
        pick.item.Click();
        EXPECT_EQ(probe::CheckedItems(pick.menu), Checked{pick.unit});
        // Which format is checked depends on the menu the item belongs to.
        EXPECT_EQ(&pick.menu == &frm.BytePopupMenu ? frm.DiskFormat : frm.RamFormat, pick.unit);
    }
    // The memory picks leave the disk menu alone, so its mark stays on B, the last disk pick.
    EXPECT_EQ(probe::CheckedItems(frm.BytePopupMenu), Checked{"B"});
}

// A gauge's accessible text joins the caption above it, colon kept, with its percentage.
TEST_F(KeyboardAndUnitsTest, EachGaugeIsNamedByTheCaptionAboveIt) {
    frm.LblFri.SetCaption("Fri plads på drev /:");
    frm.LblBrugt.SetCaption("Brugt plads på drev /:");
    frm.LblRAMFree.SetCaption("Ram fri:");
    frm.LblRAMUse.SetCaption("Ram i brug:");
    frm.LedigGauge.SetProgress(31);
    frm.BrugtGauge.SetProgress(69);
    frm.RamFriG.SetProgress(96);
    frm.RamibrugG.SetProgress(4);
    EXPECT_EQ(probe::AccessibleText(frm.LedigGauge), "Fri plads på drev /: 31%");
    EXPECT_EQ(probe::AccessibleText(frm.BrugtGauge), "Brugt plads på drev /: 69%");
    EXPECT_EQ(probe::AccessibleText(frm.RamFriG), "Ram fri: 96%");
    EXPECT_EQ(probe::AccessibleText(frm.RamibrugG), "Ram i brug: 4%");
}

}  // namespace
}  // namespace pulvik
