#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace pulvik {
namespace {

class CpuClockTickTest : public MainWindowTest {
  protected:
    CpuClockTickTest() { SetNumberSeparators(",", "."); }
};

TEST_F(CpuClockTickTest, WritesTheRateInMegahertz) {
    const struct {
        std::uint64_t first, second;
        const char* shown;
    } cases[] = {
        {1000, 1000 + 1496253500, "2992.51 MHz"},
        {0, 2500000000, "5000.00 MHz"},
        // The counter wraps between the readings.
        {0ull - 500000000, 1000000000, "3000.00 MHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        fake.counterReadings = {c.first, c.second};
        frm.CPUTimer.Tick();
        EXPECT_EQ(frm.LblCPUHz.Caption(), c.shown);
    }
}

TEST_F(CpuClockTickTest, WithoutTheIdentificationFlagTheRateIsZero) {
    fake.idFlagToggles = false;
    frm.CPUTimerTimer();
    EXPECT_EQ(frm.LblCPUHz.Caption(), "0.00 MHz");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"IdFlag"}));
}

TEST_F(CpuClockTickTest, TheButtonStopsAndStartsOnlyTheClockTimer) {
    frm.SBtnCPU.Click();
    EXPECT_FALSE(frm.CPUTimer.Enabled());
    EXPECT_EQ(frm.LblCPUHz.Caption(), "Loader");
    for (TTimer* other : {&frm.WinUpTimer1, &frm.ByteTimer, &frm.RamTimer1, &frm.LangTimer})
        EXPECT_TRUE(other->Enabled()) << other->Name();
    frm.SBtnCPU.Click();
    EXPECT_TRUE(frm.CPUTimer.Enabled());
}

}  // namespace
}  // namespace pulvik
