// Date-time values and date patterns ("dddd", "d", "mmmm", "yyyy",
// "hh:nn:ss", " h ", " n ", " s ").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pulvik {

// A moment as whole milliseconds since 30 December 1899 00:00 local time.
// A running time uses the same form, counting from zero.
using DateTimeMs = std::int64_t;

DateTimeMs EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                          int millisecond);

// The locale facts that date patterns need.
struct DateNames {
    std::array<std::string, 7> longDayNames;     // Sunday first
    std::array<std::string, 12> longMonthNames;  // January first
    std::string timeSeparator;                   // ":" by default
};

// Process-wide names; English names and ":" until set.
void SetDateNames(DateNames names);
const DateNames& CurrentDateNames();

// Formats a moment by a pattern of the kinds listed above; a colon stands
// for the time separator, a blank is copied.
std::string FormatDateTime(std::string_view pattern, DateTimeMs moment);

}  // namespace pulvik
