/*
 * Checks the memory refresh in the Danish locale: the total, free and in-use texts in the chosen
 * unit with a comma decimal separator, the two gauge percentages, each Ram menu item's unit code,
 * memory beyond four gigabytes, an unknown unit, and no memory at all. The fixture sets the
 * locale, unit MB and total word before each test.
 */
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "support/TestLocales.h"

namespace pulvik {
namespace {

// The Danish locale and word; the fake's 512 MB of memory.
class MemoryPanelTickTest : public MainWindowTest {
  protected:
    MemoryPanelTickTest() {
        locale = DanishLocale();
        frm.RamFormat = "MB";
        frm.TotalText = "Ialt:";
    }
    void ExpectTexts(const char* total, const char* free, const char* inUse) {
        EXPECT_EQ(frm.PnlRamIalt.Caption(), total);
        EXPECT_EQ(frm.LblRam2.Caption(), free);
        EXPECT_EQ(frm.LblRamiBrug.Caption(), inUse);
    }
};

TEST_F(MemoryPanelTickTest, ShowsMemoryInTheChosenUnit) {
    frm.RamTimer1.Tick();
    ExpectTexts("Ialt: 511,48 MB", "202,23 MB", "309,25 MB");
    // 202,23 free plus 309,25 in use gives the total 511,48; 309,25 / 511,48 is about 60.5 %,
    // shown as 60, and 202,23 / 511,48 is about 39.5 %, shown as 40.
    EXPECT_EQ(frm.RamibrugG.Progress(), 60);
    EXPECT_EQ(frm.RamFriG.Progress(), 40);
}

// The texts of each unit are the probes' tables; here each item's wiring.
TEST_F(MemoryPanelTickTest, EachMenuItemShowsItsUnitAtTheNextRefresh) {
    const struct {
        TMenuItem& item;
        const char* code;
    } cases[] = {{frm.B3, "B"}, {frm.KB2, "KB"}, {frm.MB2, "MB"}, {frm.GB2, "GB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // TB is a unit the window doesn't know, so this refresh leaves the texts, and "before"
        // shows that a click alone changes no text.
        frm.RamFormat = "TB";  // unknown: the texts stay
        frm.RamTimer1Timer();
        const std::string before = frm.PnlRamIalt.Caption();
        c.item.Click();
        EXPECT_EQ(frm.RamFormat, c.code);
        // The Ram items never touch DiskFormat.
        EXPECT_EQ(frm.DiskFormat, "");
        EXPECT_EQ(frm.PnlRamIalt.Caption(), before);
        frm.RamTimer1Timer();
        const std::string unit = std::string(" ") + c.code;
        const std::string total = frm.PnlRamIalt.Caption();
        // The next refresh ends the total with a space and the code, such as " KB".
        EXPECT_EQ(total.substr(total.size() - unit.size()), unit) << total;
    }
}

TEST_F(MemoryPanelTickTest, MemoryBeyondFourGigabytesShowsWhole) {
    // Eight gigabytes total and two free leave six in use, which is 6 / 8 = 75 % on the in-use
    // gauge.
    fake.memory = {8ull << 30, 2ull << 30};
    frm.RamFormat = "GB";
    frm.RamTimer1Timer();
    ExpectTexts("Ialt: 8 GB", "2 GB", "6 GB");
    EXPECT_EQ(frm.RamibrugG.Progress(), 75);
}

TEST_F(MemoryPanelTickTest, AnUnknownUnitLeavesTheTextsAndSetsTheGauges) {
    frm.RamFormat = "TB";
    frm.RamTimer1Timer();
    // The total keeps its design caption, yet both gauges still follow the fake's memory.
    ExpectTexts("PnlRamIalt", "412 MB", "100 MB");
    EXPECT_EQ(frm.RamibrugG.Progress(), 60);
    EXPECT_EQ(frm.RamFriG.Progress(), 40);
}

TEST_F(MemoryPanelTickTest, NoMemoryReportedRaisesNothing) {
    fake.memory = {0, 0};
    frm.RamTimer1.Tick();
    // A zero total records no failure, and both gauges read 0.
    EXPECT_TRUE(RecordedFailures().empty());
    EXPECT_EQ(frm.RamibrugG.Progress(), 0);
    EXPECT_EQ(frm.RamFriG.Progress(), 0);
}

}  // namespace
}  // namespace pulvik
