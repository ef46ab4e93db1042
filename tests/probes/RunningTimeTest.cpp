#include <gtest/gtest.h>

#include "format/DatePattern.h"
#include "probes/RunningTime.h"

namespace pulvik {
namespace {

const TimeWords kDanishWords{"dage", "timer", "min", "sek"};

// The locale's names are process-wide: each test starts from the English
// defaults and leaves them so.
class RunningTimeTest : public ::testing::Test {
  protected:
    void SetUp() override { englishNames_ = CurrentDateNames(); }
    void TearDown() override { SetDateNames(englishNames_); }

    DateNames englishNames_;
};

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

TEST_F(RunningTimeTest, StartTimeIsNowLessTheTickCount) {
    const LocalDateTime now{2004, 1, 5, 8, 3, 12, 400};
    struct Case {
        std::uint64_t tickMs;
        const char* expected;
    };
    const Case cases[] = {
        {0, "Monday den 5 January 2004 kl. 08:03:12"},
        {400, "Monday den 5 January 2004 kl. 08:03:12"},
        {401, "Monday den 5 January 2004 kl. 08:03:11"},
        {273125000, "Friday den 2 January 2004 kl. 04:11:07"},
        // Past the 32-bit range the start time keeps going back.
        {4294967295u, "Sunday den 16 November 2003 kl. 15:00:25"},
        {4294967296u, "Sunday den 16 November 2003 kl. 15:00:25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartTimeText(c.tickMs, now), c.expected) << c.tickMs;
    }
}

TEST_F(RunningTimeTest, StartTimeCrossesMonthAndYearBoundaries) {
    EXPECT_EQ(StartTimeText(10000, LocalDateTime{2004, 1, 1, 0, 0, 5, 0}),
              "Wednesday den 31 December 2003 kl. 23:59:55");
    EXPECT_EQ(StartTimeText(3600000, LocalDateTime{2004, 3, 1, 0, 30, 0, 0}),
              "Sunday den 29 February 2004 kl. 23:30:00");
}

TEST_F(RunningTimeTest, StartTimeFollowsAClockChange) {
    // The local clock is put forward an hour while the tick count stands
    // still: the start time moves by the same hour.
    const std::uint64_t tickMs = 273125000;
    EXPECT_EQ(StartTimeText(tickMs, LocalDateTime{2004, 3, 28, 1, 59, 59, 0}),
              "Wednesday den 24 March 2004 kl. 22:07:54");
    EXPECT_EQ(StartTimeText(tickMs, LocalDateTime{2004, 3, 28, 2, 59, 59, 0}),
              "Wednesday den 24 March 2004 kl. 23:07:54");
}

TEST_F(RunningTimeTest, StartTimeUsesTheLocaleNamesAndSeparator) {
    DateNames danish{{"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"},
                     {"januar", "februar", "marts", "april", "maj", "juni", "juli", "august",
                      "september", "oktober", "november", "december"},
                     "."};
    SetDateNames(danish);
    EXPECT_EQ(StartTimeText(0, LocalDateTime{2004, 1, 5, 8, 3, 12, 400}),
              "mandag den 5 januar 2004 kl. 08.03.12");
    EXPECT_EQ(StartTimeText(0, LocalDateTime{2004, 1, 3, 18, 0, 0, 0}),
              "lørdag den 3 januar 2004 kl. 18.00.00");
}

}  // namespace
}  // namespace pulvik
