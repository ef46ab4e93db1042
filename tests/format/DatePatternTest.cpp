/*
 * Tests EncodeDateTime, which turns calendar fields into a signed count of milliseconds from
 * midnight at the start of 30 December 1899. It also tests FormatDateTime, which writes such a
 * count through a pattern: dddd and mmmm give weekday and month names, d, h, n and s give day,
 * hour, minute and second, and doubled letters give two digits. A ":" in the pattern becomes the
 * time separator, and a locale can supply names and separator.
 */
#include <gtest/gtest.h>

#include "format/DatePattern.h"
#include "support/TestLocales.h"

namespace pulvik {
namespace {

constexpr DateTimeMs kMsPerDay = 86400000;

// Without a locale the English names and ":" stand.
class DatePatternTest : public ::testing::Test {};

TEST_F(DatePatternTest, EncodeCountsDaysFromTheEpochIncludingBeforeIt) {
    struct Case {
        int year, month, day, hour, minute, second, ms;
        DateTimeMs expected;
    };
    // Days before the epoch count down, but the time of day still counts up: noon on 29 December
    // is -1 day plus half a day. 1 March 1900 is 61 days on (2 in December, 31 in January, 28 in
    // February, as 1900 is no leap year), and 1 January 1970 is 25569.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0, 0},
        {1899, 12, 30, 23, 59, 59, 999, kMsPerDay - 1},
        {1899, 12, 29, 0, 0, 0, 0, -kMsPerDay},
        {1899, 12, 29, 12, 0, 0, 0, -kMsPerDay / 2},
        {1900, 3, 1, 0, 0, 0, 0, 61 * kMsPerDay},
        {1970, 1, 1, 0, 0, 0, 0, 25569 * kMsPerDay},
        {2004, 1, 5, 8, 3, 12, 400, 37991 * kMsPerDay + 8 * 3600000 + 3 * 60000 + 12400},
        {1, 1, 1, 0, 0, 0, 0, -693593 * kMsPerDay},
        {9999, 12, 31, 0, 0, 0, 0, 2958465 * kMsPerDay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms),
                  c.expected)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(DatePatternTest, FormatsCalendarFieldsAndWeekday) {
    const char* pattern = "dddd d mmmm yyyy hh:nn:ss";
    struct Case {
        DateTimeMs moment;
        const char* expected;
    };
    // yyyy pads to four digits, so year 999 shows as 0999.
    const Case cases[] = {
        {EncodeDateTime(2004, 1, 5, 8, 3, 12, 400), "Monday 5 January 2004 08:03:12"},
        {0, "Saturday 30 December 1899 00:00:00"},
        // Just before the epoch: the day is the one before, not a time
        // counted backwards.
        {-1, "Friday 29 December 1899 23:59:59"},
        {EncodeDateTime(1600, 1, 1, 0, 0, 0, 0), "Saturday 1 January 1600 00:00:00"},
        {EncodeDateTime(1900, 3, 1, 0, 0, 0, 0), "Thursday 1 March 1900 00:00:00"},
        {EncodeDateTime(2000, 2, 29, 23, 0, 0, 0), "Tuesday 29 February 2000 23:00:00"},
        // 2100 is no leap year: the day after 28 February is 1 March.
        {EncodeDateTime(2100, 2, 28, 0, 0, 0, 0) + kMsPerDay, "Monday 1 March 2100 00:00:00"},
        {EncodeDateTime(999, 7, 4, 1, 2, 3, 0), "Thursday 4 July 0999 01:02:03"},
        {EncodeDateTime(9999, 12, 31, 12, 0, 0, 0), "Friday 31 December 9999 12:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDateTime(pattern, c.moment), c.expected) << c.moment;
    }
}

TEST_F(DatePatternTest, EveryWeekdayOfAWeekInTurn) {
    const char* expected[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                              "Thursday", "Friday", "Saturday"};
    // 4 January 2004 is a Sunday; stepping back 7000 weeks, 49000 days, lands well before the
    // epoch, so the weekday is also checked on negative day counts.
    const DateTimeMs sunday = EncodeDateTime(2004, 1, 4, 0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(FormatDateTime("dddd", sunday + i * kMsPerDay), expected[i]);
        // Same weekday a whole number of weeks before the epoch.
        EXPECT_EQ(FormatDateTime("dddd", sunday + i * kMsPerDay - 7000 * 7 * kMsPerDay),
                  expected[i]);
    }
}

TEST_F(DatePatternTest, SecondsAreCutNeverRounded) {
    // The last millisecond of a day still shows 23:59:59, and 1999 ms shows 1 second: the fields
    // drop the rest rather than carry it.
    const DateTimeMs lastMs = kMsPerDay - 1;
    EXPECT_EQ(FormatDateTime("hh:nn:ss", lastMs), "23:59:59");
    EXPECT_EQ(FormatDateTime(" h ", lastMs), " 23 ");
    EXPECT_EQ(FormatDateTime(" s ", 1999), " 1 ");
}

TEST_F(DatePatternTest, SingleLettersHaveNoLeadingZeroAndDoubleLettersTwoDigits) {
    const DateTimeMs moment = EncodeDateTime(2004, 1, 5, 8, 3, 2, 0);
    EXPECT_EQ(FormatDateTime(" h ", moment), " 8 ");
    EXPECT_EQ(FormatDateTime(" n ", moment), " 3 ");
    EXPECT_EQ(FormatDateTime(" s ", moment), " 2 ");
    EXPECT_EQ(FormatDateTime("hh:nn:ss", moment), "08:03:02");
    EXPECT_EQ(FormatDateTime("d", moment), "5");
    // Here mm is the month, 01, and yy gives the last two digits of the year.
    EXPECT_EQ(FormatDateTime("dd/mm/yy", moment), "05/01/04");
}

TEST_F(DatePatternTest, RunningTimeShowsTheTimeOfDayLeftAfterWholeDays) {
    // The value is 3 days, 3 hours, 52 minutes and 5 seconds: h shows 3, the hours left after the
    // whole days, not the 75 hours in all.
    const DateTimeMs running = 3 * kMsPerDay + 3 * 3600000 + 52 * 60000 + 5000;
    EXPECT_EQ(FormatDateTime(" h ", running) + FormatDateTime(" n ", running) +
                  FormatDateTime(" s ", running),
              " 3  52  5 ");
}

TEST_F(DatePatternTest, TheLocaleGivesNamesAndTimeSeparator) {
    const DateTimeMs moment = EncodeDateTime(2004, 1, 3, 8, 3, 12, 0);
    EXPECT_EQ(FormatDateTime("dddd d mmmm yyyy hh:nn:ss", moment, DanishLocale()),
              "lørdag 3 januar 2004 08.03.12");
    EXPECT_EQ(FormatDateTime("dddd d mmmm yyyy hh:nn:ss", moment),
              "Saturday 3 January 2004 08:03:12");
}

TEST_F(DatePatternTest, TimeSeparatorIsItsFirstCharacter) {
    struct Case {
        const char* given;
        const char* expected;
    };
    // With "h:" only the h is used, so the separator is never longer than one character.
    const Case cases[] = {
        {":", "08:03:12"},
        {"·x", "08·03·12"},  // a two-byte UTF-8 character is kept whole
        {"h:", "08h03h12"},
        {"", "08:03:12"},  // nothing to use: the colon
    };
    const DateTimeMs moment = EncodeDateTime(2004, 1, 5, 8, 3, 12, 0);
    for (const Case& c : cases) {
        Locale locale;
        locale.timeSeparator = c.given;
        EXPECT_EQ(FormatDateTime("hh:nn:ss", moment, CheckedLocale(locale)), c.expected) << c.given;
    }
}

TEST_F(DatePatternTest, OtherCharactersAreCopied) {
    const DateTimeMs moment = EncodeDateTime(2004, 1, 5, 8, 3, 12, 0);
    EXPECT_EQ(FormatDateTime("", moment), "");
    EXPECT_EQ(FormatDateTime(" kl. ", moment), " kl. ");
    // In "dag" the d is read as the day field, while a and g are copied; "/" and the non-ASCII æ
    // are copied as they stand.
    EXPECT_EQ(FormatDateTime("dag d/æ", moment), "5ag 5/æ");
}

}  // namespace
}  // namespace pulvik
