#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace pulvik {
namespace {

class CpuClockTickTest : public MainWindowTest {};

// The measurement's steps and the wrapping counter are the probes' tests.
// The tick starts the measurement on the clock's own thread and returns;
// the figure shows once the window hears of it.
TEST_F(CpuClockTickTest, WritesTheRateInMegahertz) {
    fake.counterReadings = {1000, 1000 + 1496253500};
    frm.CPUTimer.Tick();
    EXPECT_TRUE(ProcessUntil([&] { return frm.LblCPUHz.Caption() == "2992.51 MHz"; }))
        << frm.LblCPUHz.Caption();
}

TEST_F(CpuClockTickTest, WithoutTheIdentificationFlagTheRateIsZero) {
    fake.idFlagToggles = false;
    frm.CPUTimerTimer();
    EXPECT_TRUE(ProcessUntil([&] { return frm.LblCPUHz.Caption() == "0.00 MHz"; }))
        << frm.LblCPUHz.Caption();
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"IdFlag"}));
}

// A window closed while its clock is measured ends at once, and the figure
// never reaches it.
TEST_F(CpuClockTickTest, AWindowClosedDuringAMeasurementEndsWithoutIt) {
    FakePlatform own;
    own.nsPerSleptMs = 1000000;
    {
        TPulvikFrm window(own);
        window.CPUTimerTimer();
    }                                  // the measurement, if still under way, ends within a step
    Application()->ProcessMessages();  // a figure already posted finds no window
    EXPECT_TRUE(RecordedFailures().empty());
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
