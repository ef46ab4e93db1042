/*
 * MeasureCPUClock first checks the ID flag and stops there if it is missing. Otherwise it raises
 * the process and thread to normal priority, sleeps 10 ms to settle, and reads the time-stamp
 * counter on each side of half a second slept in 50 ms steps. It then restores the thread's
 * priority before the process's. The rate is counts per microsecond of elapsed time on the fake
 * clock, so overslept steps do not inflate it. CpuClockText shows MHz with two decimals and no
 * thousands separator. MeasureCPUClockUnlessStopped polls a stop predicate and returns nullopt
 * when asked to stop, still restoring the priorities. The fake records each call as text, in
 * order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "probes/CpuClock.h"
#include "support/FakePlatform.h"

namespace pulvik {
namespace {

using ::testing::ElementsAre;

TEST(CpuClockTest, MeasuresAtNormalPriorityAndRestoresThreadBeforeProcess) {
    FakePlatform platform;
    platform.processPriority = 10;
    platform.threadPriority = 5;
    platform.counterReadings = {1000, 1000 + 1000000000};

    // 1,000,000,000 counts over 500 ms is 2,000 counts per microsecond, or 2000 MHz.
    EXPECT_DOUBLE_EQ(MeasureCPUClock(platform), 2000.0);

    // The half second is slept in steps of 50 ms.
    std::vector<std::string> expected = {"IdFlag",
                                         "GetProcessPriority",
                                         "GetThreadPriority",
                                         "SetProcessPriority 0",
                                         "SetThreadPriority 0",
                                         "Sleep 10",
                                         "ReadTSC"};
    // Ten steps of 50 ms make up the half second.
    expected.insert(expected.end(), 10, "Sleep 50");
    expected.insert(expected.end(), {"ReadTSC", "SetThreadPriority 5", "SetProcessPriority 10"});
    EXPECT_EQ(platform.calls, expected);
    EXPECT_EQ(platform.processPriority, 10);
    EXPECT_EQ(platform.threadPriority, 5);
}

TEST(CpuClockTest, WithoutTheIdFlagNothingElseHappens) {
    FakePlatform platform;
    platform.idFlagToggles = false;
    platform.counterReadings = {0, 1000000000};

    EXPECT_FALSE(CPUIDPresent(platform));
    // Clearing the log means only the measurement's own calls are checked next.
    platform.calls.clear();
    EXPECT_EQ(MeasureCPUClock(platform), 0.0);
    EXPECT_THAT(platform.calls, ElementsAre("IdFlag"));
    EXPECT_EQ(CpuClockText(MeasureCPUClock(platform), DefaultLocale()), "0.00 MHz");
}

// nsPerSleptMs sets how long each slept millisecond lasts on the fake clock. At 1,030,000 the 500
// slept ms last 515 ms, and 1,030,000,000 counts over 515,000 µs is 2000 MHz. In the wrap case the
// first reading is 1000 below 2^64, so the difference taken modulo 2^64 is 500,000,000, which
// gives 1000 MHz.
TEST(CpuClockTest, RateOverTheRealElapsedTime) {
    struct Case {
        std::uint64_t first, second;
        std::uint64_t nsPerSleptMs;
        const char* expected;
    };
    const Case cases[] = {
        {1000, 1000 + 1496253500, 1000000, "2992.51 MHz"},
        // More than 32 bits of counts, and no thousands separator.
        {0, 2500000000u, 1000000, "5000.00 MHz"},
        // A sleep that overruns to 515 ms no longer inflates the rate.
        {0, 1030000000, 1030000, "2000.00 MHz"},
        // The counter wraps between the two readings.
        {18446744073709550616u, 499999000, 1000000, "1000.00 MHz"},
        {7, 7, 1000000, "0.00 MHz"},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.counterReadings = {c.first, c.second};
        platform.nsPerSleptMs = c.nsPerSleptMs;
        EXPECT_EQ(CpuClockText(MeasureCPUClock(platform), DefaultLocale()), c.expected) << c.second;
    }
}

// The rate is count divided by ns/1000. 3000 counts over 1500 ns, which is 1.5 µs, gives 2000.
TEST(CpuClockTest, ClockRateIsCountsPerMicrosecond) {
    // Exactly 500 ms gives the plain count over 500,000.
    for (std::uint64_t count : {1496253500ull, 2500000000ull, 123456789012345ull, 1ull}) {
        EXPECT_EQ(ClockRateMHz(count, 500000000), static_cast<double>(count) / 500000.0) << count;
    }
    EXPECT_DOUBLE_EQ(ClockRateMHz(1496253500, 500000000), 2992.507);
    EXPECT_DOUBLE_EQ(ClockRateMHz(3000, 1500), 2000.0);
    // No time passed: no rate, and no division by zero.
    EXPECT_EQ(ClockRateMHz(1000000, 0), 0.0);
    EXPECT_EQ(ClockRateMHz(0, 0), 0.0);
}

TEST(CpuClockTest, AStopRequestEndsTheHalfSecondEarlyWithNoFigure) {
    FakePlatform platform;
    int asked = 0;
    // The predicate is checked after each 50 ms step, so returning true on the third check ends
    // the measurement after three steps.
    EXPECT_EQ(MeasureCPUClockUnlessStopped(platform, [&] { return ++asked == 3; }), std::nullopt);
    EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "Sleep 50"), 3);
    // The priorities are put back all the same.
    EXPECT_EQ(platform.calls.back(), "SetProcessPriority 10");
    EXPECT_EQ(platform.threadPriority, 5);
}

}  // namespace
}  // namespace pulvik
