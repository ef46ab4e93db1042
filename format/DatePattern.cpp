/*
 * Converts between calendar fields and DateTimeMs, a count of milliseconds from 30 December 1899,
 * and formats such a count by a pattern. Both directions go through day numbers counted from 1970
 * and shift them by the day number of the 1899 epoch. FormatDateTime splits the moment into fields
 * once, then walks the pattern. Each run of one letter among d, m, y, h, n and s, in either case,
 * becomes one field; a colon becomes the locale's separator; any other character is copied.
 */
#include "format/DatePattern.h"

#include "text/Ascii.h"

namespace pulvik {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

// Rounds toward minus infinity, so moments before the epoch still get a
// time of day between 0 and one day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t quotient = a / b;
    // Division truncates toward zero, so when there is a remainder and the signs differ the floor
    // is one lower: -7 / 2 gives -3, corrected to -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --quotient;
    return quotient;
}

// Days since 1970-01-01 in the proleptic Gregorian calendar (the well-known
// era-based method: 400-year eras of 146097 days, years starting in March).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February count as months of the previous year, so a leap day falls at the end of
    // a year.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    // This gives the days before each March-based month: 0 for March, 31 for April, 337 for
    // February.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01, year becomes 1969, era 4 and dayOfEra 135080. 4 * 146097 + 135080 is 719468,
    // so that date comes out as 0.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

CivilDate CivilFromDays(std::int64_t daysSince1970) {
    const std::int64_t shifted = daysSince1970 + 719468;
    const std::int64_t era = FloorDiv(shifted, 146097);
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

const std::int64_t kEpochDaysSince1970 = DaysFromCivil(1899, 12, 30);

// The fields a pattern can show, worked out once per call.
struct DateTimeFields {
    std::int64_t year;
    int month;      // 1..12
    int day;        // 1..31
    int dayOfWeek;  // 0 = Sunday
    int hour;
    int minute;
    int second;
};

DateTimeFields SplitMoment(DateTimeMs moment) {
    // For moments before the epoch the floor keeps msOfDay in range: -1 ms gives dayNumber -1 and
    // msOfDay 86399999, which shows as 23:59:59 on 29 December 1899.
    const std::int64_t dayNumber = FloorDiv(moment, kMsPerDay);
    const std::int64_t msOfDay = moment - dayNumber * kMsPerDay;
    const CivilDate date = CivilFromDays(dayNumber + kEpochDaysSince1970);
    // Day 0, 30 December 1899, was a Saturday (6 counting from Sunday).
    const int dayOfWeek = static_cast<int>((dayNumber % 7 + 7 + 6) % 7);
    return {date.year,
            date.month,
            date.day,
            dayOfWeek,
            static_cast<int>(msOfDay / kMsPerHour),
            static_cast<int>(msOfDay / kMsPerMinute % 60),
            static_cast<int>(msOfDay / kMsPerSecond % 60)};
}

std::string ZeroPadded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// A run of 1 gives the number bare, a longer run two digits.
std::string NumberField(int value, std::size_t runLength) {
    return ZeroPadded(value, runLength == 1 ? 1 : 2);
}

std::string YearField(std::int64_t year, std::size_t runLength) {
    // Runs of one or two give the last two digits, kept non-negative: 2024 gives 24 and -1 gives
    // 99.
    if (runLength <= 2) return ZeroPadded(((year % 100) + 100) % 100, 2);
    return ZeroPadded(year, 4);
}

std::string FieldText(char letter, std::size_t runLength, const DateTimeFields& fields,
                      const Locale& locale) {
    switch (letter) {
        case 'd':
            if (runLength >= 3) return locale.dayNames[fields.dayOfWeek];
            return NumberField(fields.day, runLength);
        case 'm':
            if (runLength >= 3) return locale.monthNames[fields.month - 1];
            return NumberField(fields.month, runLength);
        case 'y':
            return YearField(fields.year, runLength);
        case 'h':
            return NumberField(fields.hour, runLength);
        case 'n':
            return NumberField(fields.minute, runLength);
        case 's':
            return NumberField(fields.second, runLength);
        default:
            return {};
    }
}

char FieldLetter(char c) {
    const char lower = AsciiLower(c);
    switch (lower) {
        case 'd':
        case 'm':
        case 'y':
        case 'h':
        case 'n':
        case 's':
            return lower;
        default:
            return '\0';
    }
}

}  // namespace

DateTimeMs EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                          int millisecond) {
    const std::int64_t dayNumber = DaysFromCivil(year, month, day) - kEpochDaysSince1970;
    return dayNumber * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute +
           second * kMsPerSecond + millisecond;
}

std::string FormatDateTime(std::string_view pattern, DateTimeMs moment, const Locale& locale) {
    const DateTimeFields fields = SplitMoment(moment);
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char letter = FieldLetter(pattern[i]);
        if (letter == '\0') {
            if (pattern[i] == ':') {
                text += locale.timeSeparator;
            } else {
                text += pattern[i];
            }
            ++i;
            continue;
        }
        std::size_t runEnd = i + 1;
        while (runEnd < pattern.size() && FieldLetter(pattern[runEnd]) == letter) ++runEnd;
        text += FieldText(letter, runEnd - i, fields, locale);
        i = runEnd;
    }
    return text;
}

}  // namespace pulvik
