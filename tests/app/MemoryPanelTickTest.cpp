#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace pulvik {
namespace {

// The Danish locale and word; the fake's 512 MB of memory.
class MemoryPanelTickTest : public MainWindowTest {
  protected:
    MemoryPanelTickTest() {
        SetNumberSeparators(".", ",");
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
    EXPECT_EQ(frm.RamibrugG.Progress(), 60);
    EXPECT_EQ(frm.RamFriG.Progress(), 40);
}

TEST_F(MemoryPanelTickTest, AMenuChoiceShowsOnlyAtTheNextRefresh) {
    const struct {
        TMenuItem& item;
        const char* code;
        const char* total;
        const char* free;
        const char* inUse;
    } cases[] = {
        {frm.B3, "B", "Ialt: 536.330.240 B", "212.058.112 B", "324.272.128 B"},
        {frm.KB2, "KB", "Ialt: 523.760 KB", "207.088 KB", "316.672 KB"},
        {frm.MB2, "MB", "Ialt: 511,48 MB", "202,23 MB", "309,25 MB"},
        {frm.GB2, "GB", "Ialt: ,5 GB", ",2 GB", ",3 GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        frm.B3.Click();
        frm.RamTimer1Timer();
        const std::string before = frm.PnlRamIalt.Caption();
        c.item.Click();
        EXPECT_EQ(frm.RamFormat, c.code);
        EXPECT_EQ(frm.DiskFormat, "");
        EXPECT_EQ(frm.PnlRamIalt.Caption(), before);
        frm.RamTimer1Timer();
        ExpectTexts(c.total, c.free, c.inUse);
    }
}

TEST_F(MemoryPanelTickTest, MemoryBeyondFourGigabytesShowsWhole) {
    fake.memory = {8ull << 30, 2ull << 30};
    frm.RamFormat = "GB";
    frm.RamTimer1Timer();
    ExpectTexts("Ialt: 8 GB", "2 GB", "6 GB");
    EXPECT_EQ(frm.RamibrugG.Progress(), 75);
}

TEST_F(MemoryPanelTickTest, AnUnknownUnitLeavesTheTextsAndSetsTheGauges) {
    frm.RamFormat = "TB";
    frm.RamTimer1Timer();
    ExpectTexts("PnlRamIalt", "412 MB", "100 MB");
    EXPECT_EQ(frm.RamibrugG.Progress(), 60);
    EXPECT_EQ(frm.RamFriG.Progress(), 40);
}

TEST_F(MemoryPanelTickTest, NoMemoryReportedRaisesNothing) {
    fake.memory = {0, 0};
    frm.RamTimer1.Tick();
    EXPECT_TRUE(RecordedFailures().empty());
    EXPECT_EQ(frm.RamibrugG.Progress(), 0);
    EXPECT_EQ(frm.RamFriG.Progress(), 0);
}

}  // namespace
}  // namespace pulvik
