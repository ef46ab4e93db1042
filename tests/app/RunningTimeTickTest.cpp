/*
 * Checks the running-time refresh: the start time written with weekday and month names, the
 * running time split into days, hours, minutes and seconds with the words set on frm, a start that
 * keeps its own offset across a clock change, and the value labels moved 5 pixels after their
 * caption labels at each tick.
 */
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace pulvik {
namespace {

// English names and a colon (the fixture's locale), whatever the machine's.
class RunningTimeTickTest : public MainWindowTest {
  protected:
    // Each value label stands 5 pixels after its caption label.
    void ExpectPlacedAfterCaptions() {
        const struct {
            TLabel& value;
            TLabel& caption;
        } pairs[] = {{frm.LblWinUpTime, frm.LblWinUpTimeInfo},
                     {frm.LblWinStartUp, frm.LblWinStartUpInfo},
                     {frm.LblOS, frm.LblOSInfo},
                     {frm.LblCPUInfo, frm.LblOS},
                     {frm.LblCPUHz, frm.LblCPUInfo}};
        for (const auto& p : pairs) {
            SCOPED_TRACE(p.value.Name());
            // A caption at left 10 and 138 wide puts its value at 10 + 138 + 5 = 153.
            EXPECT_EQ(p.value.Left(), p.caption.Left() + p.caption.Width() + 5);
        }
    }
};

TEST_F(RunningTimeTickTest, WritesStartAndRunningTime) {
    fake.unixMs = 1073286192400;  // Monday 5 January 2004 08:03:12.400 +0100
    fake.tickCount = 273125000;
    frm.DaysText = "dage";
    frm.HoursText = "timer";
    frm.MinutesText = "min";
    frm.SecText = "sek";
    frm.WinUpTimer1.Tick();
    EXPECT_EQ(frm.LblWinUpTime.Caption(), "Friday den 2 January 2004 kl. 04:11:07");
    // 273125000 ms is 273125 s: 3 days (259200 s), 3 hours (10800 s), 52 minutes (3120 s) and 5 s;
    // taken from 08:03:12.400 this gives the start Friday 2 January at 04:11:07.
    EXPECT_EQ(frm.LblWinStartUp.Caption(), "3 dage 3 timer 52 min 5 sek");
}

// Started 01:27:07 +0100 on the day the clocks go forward, read at 03:30
// +0200: the start keeps its own offset.
TEST_F(RunningTimeTickTest, StartTimeBeforeTheClocksWentForward) {
    const std::int64_t change = 1080435600000;  // 28 March 2004 01:00 UTC
    fake.localTimeAt = [change](std::int64_t unixMs) {
        return FakePlatform::AtFixedOffset(unixMs, unixMs < change ? 3600000 : 7200000);
    };
    // Now is 01:30 UTC, 03:30 at +0200; 3773000 ms back is 1 h 2 min 53 s, a start at 00:27:07 UTC
    // that falls before the change and is shown at +0100.
    fake.unixMs = change + 1800000;
    fake.tickCount = 3773000;
    frm.WinUpTimer1Timer();
    EXPECT_EQ(frm.LblWinUpTime.Caption(), "Sunday den 28 March 2004 kl. 01:27:07");
}

TEST_F(RunningTimeTickTest, BeforeTheFirstLanguageTickTheWordsAreEmpty) {
    // 86399999 ms is 23 h 59 min 59.999 s, shown as 59 whole seconds; the empty words leave double
    // spaces.
    fake.tickCount = 86399999;
    frm.WinUpTimer1.Tick();
    EXPECT_EQ(frm.LblWinStartUp.Caption(), "0  23  59  59 ");
}

TEST_F(RunningTimeTickTest, PlacesTheValueLabelsAfterTheirCaptions) {
    // Design places until the first tick.
    EXPECT_EQ(frm.LblWinUpTime.Left(), 148);
    EXPECT_EQ(frm.LblWinStartUp.Left(), 195);
    EXPECT_EQ(frm.LblCPUInfo.Left(), 140);
    EXPECT_EQ(frm.LblCPUHz.Left(), 288);

    frm.WinUpTimer1Timer();
    ExpectPlacedAfterCaptions();
    // The captions in front never move.
    EXPECT_EQ(frm.LblWinUpTimeInfo.Left(), 10);
    EXPECT_EQ(frm.LblWinStartUpInfo.Left(), 10);
    EXPECT_EQ(frm.LblOSInfo.Left(), 10);

    const int upTimeLeft = frm.LblWinUpTime.Left();
    const int cpuHzLeft = frm.LblCPUHz.Left();
    const int osLeft = frm.LblOS.Left();
    // Longer captions push their value labels right at the next tick.
    frm.LblWinUpTimeInfo.SetCaption("You started your computer on:");
    frm.LblOSInfo.SetCaption("You are running with:");
    frm.LblOS.SetCaption("Debian GNU/Linux 12 (bookworm)");
    frm.WinUpTimer1Timer();
    ExpectPlacedAfterCaptions();
    EXPECT_GT(frm.LblWinUpTime.Left(), upTimeLeft);
    // LblCPUHz moves although its own caption is unchanged: LblOS follows the longer LblOSInfo,
    // LblCPUInfo follows LblOS, and LblCPUHz follows LblCPUInfo.
    EXPECT_GT(frm.LblCPUHz.Left(), cpuHzLeft);
    EXPECT_GT(frm.LblOS.Left(), osLeft);
}

}  // namespace
}  // namespace pulvik
