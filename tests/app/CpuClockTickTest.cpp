#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace pulvik {
namespace {

class CpuClockTickTest : public MainWindowTest {};

// The measurement's steps and the wrapping counter are the probes' tests.
TEST_F(CpuClockTickTest, WritesTheRateInMegahertz) {
    fake.counterReadings = {1000, 1000 + 1496253500};
    frm.CPUTimer.Tick();
    EXPECT_EQ(frm.LblCPUHz.Caption(), "2992.51 MHz");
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
