/*
 * Tests the disk panel. The byte timer's tick and DriveBoxChange ask the fake for the chosen
 * drive's space, then write the used, free and total texts in the unit named by DiskFormat and set
 * the two gauges. The fixture sets the Danish locale and words, so the texts show decimal commas
 * and Danish captions. Answers can come late: the fake holds back pending drives until its
 * diskSpaceListener is called and the messages are processed.
 */
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "support/TestLocales.h"

namespace pulvik {
namespace {

// The Danish locale and words; the fake's 80 GB drive at "/".
class DiskPanelTickTest : public MainWindowTest {
  protected:
    DiskPanelTickTest() {
        locale = DanishLocale();
        frm.DiskFormat = "GB";
        frm.TotalText = "Ialt:";
        frm.DiskFreeText = "Fri plads på drev";
        frm.DiskUseText = "Brugt plads på drev";
    }
    void ExpectTexts(const char* used, const char* free, const char* total) {
        EXPECT_EQ(frm.LblDiskBrugt.Caption(), used);
        EXPECT_EQ(frm.LblDiskLedig.Caption(), free);
        EXPECT_EQ(frm.PnliAlt.Caption(), total);
    }
};

TEST_F(DiskPanelTickTest, ShowsTheDriveInTheChosenUnit) {
    frm.ByteTimer.Tick();
    // These are the fake's drive in GB with a decimal comma: 74,53 in all, 19 free and 55,53 used.
    // The two gauges add up to 100.
    ExpectTexts(" 55,53 GB", " 19 GB", "Ialt: 74,53 GB");
    EXPECT_EQ(frm.BrugtGauge.Progress(), 75);
    EXPECT_EQ(frm.LedigGauge.Progress(), 25);
    EXPECT_EQ(frm.LblFri.Caption(), "Fri plads på drev /");
    EXPECT_EQ(frm.LblBrugt.Caption(), "Brugt plads på drev /");
    // Exactly one request is made for the selected drive, "/", on a single tick.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"RequestDiskSpace /"}));
    EXPECT_TRUE(RecordedFailures().empty());
}

// The texts of each unit are the probes' tables; here each item's wiring.
TEST_F(DiskPanelTickTest, EachMenuItemShowsItsUnitAtTheNextRefresh) {
    // References to each menu item are kept so the loop can click them in turn.
    const struct {
        TMenuItem& item;
        const char* code;
        const char* unit;
    } cases[] = {{frm.B1, "B", " Bytes"},
                 {frm.KB1, "KB", " KB"},
                 {frm.MB1, "MB", " MB"},
                 {frm.GB1, "GB", " GB"},
                 {frm.B2, "TB", " TB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The lowercase "gb" matches no unit, so the refresh leaves the texts alone. "before" then
        // holds what a click by itself must not change.
        frm.DiskFormat = "gb";  // unknown: the texts stay
        frm.DriveBoxChange();
        const std::string before = frm.PnliAlt.Caption();
        c.item.Click();
        EXPECT_EQ(frm.DiskFormat, c.code);
        // RamFormat stays empty, which shows that a disk item sets only DiskFormat.
        EXPECT_EQ(frm.RamFormat, "");
        EXPECT_EQ(frm.PnliAlt.Caption(), before);
        frm.DriveBoxChange();
        const std::string total = frm.PnliAlt.Caption();
        // Only the end of the total is checked: it must end in the unit's text, for example " TB".
        EXPECT_EQ(total.substr(total.size() - std::string(c.unit).size()), c.unit) << total;
    }
}

TEST_F(DiskPanelTickTest, AnUnknownUnitLeavesTheTextsAndRefreshesTheRest) {
    frm.DiskFormat = "gb";
    frm.DiskFreeText = "Free on";
    frm.DriveBoxChange();
    // The three texts keep what they held before, yet the gauge and the "Free on /" caption still
    // refresh.
    ExpectTexts("15.000 MB", "5.000 MB", "Ialt: 20.000 MB");
    EXPECT_EQ(frm.BrugtGauge.Progress(), 75);
    EXPECT_EQ(frm.LblFri.Caption(), "Free on /");
}

TEST_F(DiskPanelTickTest, AFailedQueryShowsItsTextsAndEmptyGauges) {
    fake.diskSize.clear();
    fake.diskFree.clear();
    frm.DiskFormat = "B";
    frm.DriveBoxChange();
    // With no size or free space known for the drive, the texts show what a failed query gives,
    // and the gauges drop to 0 without a failure box.
    ExpectTexts("  Bytes", "- 1 Bytes", "Ialt:- 1 Bytes");
    EXPECT_EQ(frm.BrugtGauge.Progress(), 0);
    EXPECT_EQ(frm.LedigGauge.Progress(), 0);
    EXPECT_TRUE(RecordedFailures().empty());
}

TEST_F(DiskPanelTickTest, AnEmptyDriveRaisesNothing) {
    fake.diskSize["/"] = 0;
    fake.diskFree["/"] = 0;
    frm.ByteTimer.Tick();
    EXPECT_TRUE(RecordedFailures().empty());
    // A drive of size 0 gives no number in any text and leaves both gauges at 0.
    ExpectTexts("  GB", "  GB", "Ialt:  GB");
    EXPECT_EQ(frm.BrugtGauge.Progress(), 0);
    EXPECT_EQ(frm.LedigGauge.Progress(), 0);
}

TEST_F(DiskPanelTickTest, PickingAnotherDriveRefreshesAtOnce) {
    // Two drives, the first of them selected. /home has 1024 bytes with 896 free, so 128 are used.
    // That is 12.5 percent, which rounds to the even 12, while the free 87.5 rounds to 88.
    fake.drives = {{{"/", "/ [vda]", ""}, {"/home", "/home [data]", ""}}, 0};
    fake.diskSize["/home"] = 1024;
    fake.diskFree["/home"] = 896;
    TPulvikFrm window(fake);
    window.DiskFormat = "B";
    window.DiskUseText = "Brugt på drev";  // short enough for "/home" to fit
    // The calls are cleared after construction, so only the request made by SetDrive is counted.
    fake.calls.clear();
    window.DriveBox.SetDrive("/home");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"RequestDiskSpace /home"}));
    EXPECT_EQ(window.LblDiskBrugt.Caption(), " 128 Bytes");
    EXPECT_EQ(window.BrugtGauge.Progress(), 12);  // 12.5 to even
    EXPECT_EQ(window.LedigGauge.Progress(), 88);
    EXPECT_EQ(window.LblBrugt.Caption(), "Brugt på drev /home");
}

// The tick never waits for the drive: while its first answer is on the way
// the panel keeps what it shows, and the answer shows when it arrives.
TEST_F(DiskPanelTickTest, TheFiguresShowWhenTheAnswerArrives) {
    // "/" is pending: the request is taken, but no answer comes until the listener is called.
    fake.pendingDrives.insert("/");
    const std::string designUsed = frm.LblDiskBrugt.Caption();
    const int designGauge = frm.BrugtGauge.Progress();
    frm.ByteTimer.Tick();
    EXPECT_EQ(frm.LblDiskBrugt.Caption(), designUsed);
    EXPECT_EQ(frm.BrugtGauge.Progress(), designGauge);
    EXPECT_EQ(frm.LblFri.Caption(), "Fri plads på drev /");

    fake.pendingDrives.clear();
    ASSERT_TRUE(fake.diskSpaceListener);
    fake.diskSpaceListener();  // as the drive worker does when the answer is in
    // The answer reaches the window through the message queue, so messages are processed until the
    // gauge changes. Only one request is recorded, because the listener makes the window read the
    // answer rather than ask again.
    ASSERT_TRUE(ProcessUntil([&] { return frm.BrugtGauge.Progress() == 75; }));
    ExpectTexts(" 55,53 GB", " 19 GB", "Ialt: 74,53 GB");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"RequestDiskSpace /"}));
}

}  // namespace
}  // namespace pulvik
