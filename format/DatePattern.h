// Date-time values and date patterns ("dddd", "d", "mmmm", "yyyy",
// "hh:nn:ss", " h ", " n ", " s ").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "format/Locale.h"

namespace pulvik {

// A moment as whole milliseconds since 30 December 1899 00:00 local time.
// A running time uses the same form, counting from zero.
using DateTimeMs = std::int64_t;

DateTimeMs EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                          int millisecond);

// Formats a moment by a pattern of the kinds listed above; a colon stands
// for the locale's time separator, a blank is copied; "dddd" and "mmmm"
// take the locale's names.
std::string FormatDateTime(std::string_view pattern, DateTimeMs moment,
                           const Locale& locale = DefaultLocale());

}  // namespace pulvik
