// The start-time and running-time lines of the computer-information box.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace pulvik {

// The language file's words for the units of the running time.
struct TimeWords {
    std::string days, hours, minutes, seconds;
};

// When the computer was started, e.g. "Monday den 5 January 2004 kl.
// 08:03:12": now less the milliseconds since start, names from the locale.
std::string StartTimeText(std::uint64_t tickMs, const LocalDateTime& now);

// How long the computer has run, e.g. "3 dage 3 timer 52 min 5 sek".
std::string RunningTimeText(std::uint64_t tickMs, const TimeWords& words);

}  // namespace pulvik
