#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "format/DatePattern.h"
#include "probes/RunningTime.h"
#include "support/FakePlatform.h"
#include "support/TestLocales.h"

namespace pulvik {
namespace {

const TimeWords kDanishWords{"dage", "timer", "min", "sek"};

// English names and ":" unless a test passes another locale.
class RunningTimeTest : public ::testing::Test {};

TEST_F(RunningTimeTest, RunningTimeByTickCount) {
    struct Case {
        std::uint64_t tickMs;
        const char* expected;
    };
    const Case cases[] = {
        {273125000, "3 dage 3 timer 52 min 5 sek"},
        {0, "0 dage 0 timer 0 min 0 sek"},
        {999, "0 dage 0 timer 0 min 0 sek"},
        {86399999, "0 dage 23 timer 59 min 59 sek"},  // seconds cut, not rounded
        {86400000, "1 dage 0 timer 0 min 0 sek"},
        {4294967295u, "49 dage 17 timer 2 min 47 sek"},
        // A 32-bit count would wrap here and start again from nothing.
        {4294967296u, "49 dage 17 timer 2 min 47 sek"},
        {4294968296u, "49 dage 17 timer 2 min 48 sek"},
        {86400000000u, "1000 dage 0 timer 0 min 0 sek"},
        {18446744073709551615u, "213503982334 dage 14 timer 25 min 51 sek"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunningTimeText(c.tickMs, kDanishWords), c.expected) << c.tickMs;
    }
}

TEST_F(RunningTimeTest, EmptyWordsLeaveTheBlanks) {
    EXPECT_EQ(RunningTimeText(273125000, TimeWords{}), "3  3  52  5 ");
}

TEST_F(RunningTimeTest, BootMomentIsTheClockLessTheTickCount) {
    constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::uint64_t tickMs;
        std::int64_t nowUnixMs;
        std::int64_t expected;
    };
    const Case cases[] = {
        {0, 1073286192400, 1073286192400},
        {273125000, 1073286192400, 1073013067400},
        // Past the 32-bit range the start keeps going back.
        {4294967296u, 1073286192400, 1068991225104},
        // A clock set before the start: the moment lies before 1970.
        {5000, 1000, -4000},
        // Absurd counts stop at the earliest moment instead of wrapping.
        {18446744073709551615u, 1073286192400, kEarliest},
        {5, kEarliest + 5, kEarliest},
        {6, kEarliest + 5, kEarliest},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BootUnixMilliseconds(c.tickMs, c.nowUnixMs), c.expected)
            << c.tickMs << " before " << c.nowUnixMs;
    }
}

TEST_F(RunningTimeTest, StartTimeTextShowsTheLocalTimeToTheSecond) {
    struct Case {
        LocalDateTime start;
        const char* expected;
    };
    const Case cases[] = {
        {{2004, 1, 5, 8, 3, 12, 400}, "Monday den 5 January 2004 kl. 08:03:12"},
        {{2004, 1, 5, 8, 3, 12, 999}, "Monday den 5 January 2004 kl. 08:03:12"},  // cut
        {{2003, 12, 31, 23, 59, 55, 0}, "Wednesday den 31 December 2003 kl. 23:59:55"},
        {{2004, 2, 29, 0, 0, 0, 0}, "Sunday den 29 February 2004 kl. 00:00:00"},
        // What the platform answers when it cannot say.
        {LocalDateTime{}, "Saturday den 30 December 1899 kl. 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartTimeText(c.start, DefaultLocale()), c.expected);
    }
}

// Copenhagen in 2004: an hour east of UTC, two from 28 March 01:00 UTC to
// 31 October 01:00 UTC.
LocalDateTime Copenhagen2004(std::int64_t unixMs) {
    const bool summer = unixMs >= 1080435600000 && unixMs < 1099184400000;
    return FakePlatform::AtFixedOffset(unixMs, summer ? 7200000 : 3600000);
}

TEST_F(RunningTimeTest, StartTimeKeepsItsOwnOffsetAcrossDaylightSavingChanges) {
    FakePlatform fake;
    fake.localTimeAt = Copenhagen2004;
    struct Case {
        const char* what;
        std::int64_t nowUnixMs;
        std::uint64_t tickMs;
        const char* expected;
    };
    const Case cases[] = {
        // Started 01:27:07 +0100, read at 03:30 +0200 after the clocks went
        // forward: local now less the ticks would say 02:27:07.
        {"spring", 1080437400000, 3773000, "Sunday den 28 March 2004 kl. 01:27:07"},
        // Started at the first 02:30 +0200, read at 02:10 +0100 after the
        // clocks went back: the start reads later than the clock now does.
        {"autumn", 1099185000000, 2400000, "Sunday den 31 October 2004 kl. 02:30:00"},
        // Started in winter, read in summer: weeks back, still +0100.
        {"weeks", 1086048000000, 12096000000, "Tuesday den 13 January 2004 kl. 01:00:00"},
        // No change in between.
        {"winter", 1073286192400, 273125000, "Friday den 2 January 2004 kl. 04:11:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.unixMs = c.nowUnixMs;
        EXPECT_EQ(StartTimeText(StartLocalTime(fake, c.tickMs), DefaultLocale()), c.expected);
    }
}

TEST_F(RunningTimeTest, StartLocalTimeAsksForTheBootMoment) {
    FakePlatform fake;
    std::vector<std::int64_t> asked;
    fake.localTimeAt = [&asked](std::int64_t unixMs) {
        asked.push_back(unixMs);
        return LocalDateTime{2004, 1, 2, 4, 11, 7, 400};
    };
    const LocalDateTime start = StartLocalTime(fake, 273125000);
    EXPECT_EQ(asked, std::vector<std::int64_t>{fake.unixMs - 273125000});
    EXPECT_EQ(start.hour, 4);
    EXPECT_EQ(start.millisecond, 400);
}

TEST_F(RunningTimeTest, StartTimeUsesTheLocaleNamesAndSeparator) {
    const Locale danish = DanishLocale();
    EXPECT_EQ(StartTimeText(LocalDateTime{2004, 1, 5, 8, 3, 12, 400}, danish),
              "mandag den 5 januar 2004 kl. 08.03.12");
    EXPECT_EQ(StartTimeText(LocalDateTime{2004, 1, 3, 18, 0, 0, 0}, danish),
              "lørdag den 3 januar 2004 kl. 18.00.00");
}

}  // namespace
}  // namespace pulvik
