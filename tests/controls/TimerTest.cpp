/*
 * Tests that a timer ticks only while enabled, that a throwing handler is recorded as a failure
 * without stopping the timer, and that a timer created disabled stays silent. The fixture starts
 * the test application, clears the recorded failures so each test sees only its own, and creates
 * an enabled timer that counts ticks. TicksAfterMessages sets the count to 0 before the probe
 * runs, so each call reports only that run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "controls/Timer.h"
#include "support/ControlProbe.h"
#include "support/TestApplication.h"

namespace pulvik {
namespace {

// The probe lets the tick of a running timer arrive as if its interval
// were up (no interval at all here); nothing waits on the clock.
class TimerTest : public testing::Test {
  protected:
    TimerTest() {
        TestApplication();
        RecordedFailures().clear();
        timer.Create("Timer", 0);
        timer.OnTimer = [this] { ++ticks; };
    }
    int TicksAfterMessages() {
        ticks = 0;
        probe::LetTimersTick();
        return ticks;
    }
    TTimer timer;
    int ticks = 0;
};

TEST_F(TimerTest, TicksWhileEnabled) {
    EXPECT_TRUE(timer.Enabled());
    EXPECT_GT(TicksAfterMessages(), 0);
}

TEST_F(TimerTest, DisablingStopsAndEnablingStartsAgain) {
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(TicksAfterMessages(), 0);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_GT(TicksAfterMessages(), 0);
}

TEST_F(TimerTest, AFailingTickIsReportedAndTheTimerGoesOn) {
    timer.OnTimer = [this] {
        ++ticks;
        throw std::runtime_error("Invalid floating point operation");
    };
    EXPECT_GT(TicksAfterMessages(), 0);
    ASSERT_FALSE(RecordedFailures().empty());
    // The thrown message is recorded with a full stop added, and the timer stays enabled and ticks
    // on a later run.
    EXPECT_EQ(RecordedFailures().back().text, "Invalid floating point operation.");
    EXPECT_TRUE(timer.Enabled());
    EXPECT_GT(TicksAfterMessages(), 0);
}

TEST(TimerCreateTest, ADisabledTimerWaitsForEnabling) {
    TestApplication();
    TTimer timer;
    // A third argument of false makes the timer disabled from the start; the interval reads back
    // as given.
    timer.Create("CPUTimer", 0, false);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    probe::LetTimersTick();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(timer.Interval(), 0);
}

}  // namespace
}  // namespace pulvik
