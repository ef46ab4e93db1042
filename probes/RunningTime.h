// The start-time and running-time lines of the computer-information box.
#pragma once

#include <cstdint>
#include <string>

#include "format/Locale.h"
#include "platform/Platform.h"

namespace pulvik {

// The language file's words for the units of the running time.
struct TimeWords {
    std::string days, hours, minutes, seconds;
};

// The moment the computer was started on the real-time clock: the clock's
// reading less the milliseconds since start. An absurd tick count stops at
// the earliest moment the value can hold instead of wrapping round.
std::int64_t BootUnixMilliseconds(std::uint64_t tickMs, std::int64_t nowUnixMs);

// When the computer was started, in local time by the zone's rules on that
// day: a start before a daylight-saving change keeps the offset it had.
LocalDateTime StartLocalTime(Platform& platform, std::uint64_t tickMs);

// The start time as the box shows it, e.g. "Monday den 5 January 2004 kl.
// 08:03:12", names and time separator from the locale.
std::string StartTimeText(const LocalDateTime& start, const Locale& locale);

// How long the computer has run, e.g. "3 dage 3 timer 52 min 5 sek".
std::string RunningTimeText(std::uint64_t tickMs, const TimeWords& words);

}  // namespace pulvik
