#include "probes/RunningTime.h"

#include <limits>

#include "format/DatePattern.h"

namespace pulvik {

namespace {

constexpr std::uint64_t kMsPerDay = 86400000;

}  // namespace

std::int64_t BootUnixMilliseconds(std::uint64_t tickMs, std::int64_t nowUnixMs) {
    constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
    // Unsigned arithmetic, so neither the distance nor the subtraction can
    // overflow a signed value.
    const std::uint64_t sinceEarliest =
        static_cast<std::uint64_t>(nowUnixMs) - static_cast<std::uint64_t>(kEarliest);
    if (tickMs > sinceEarliest) {
        return kEarliest;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(nowUnixMs) - tickMs);
}

LocalDateTime StartLocalTime(Platform& platform, std::uint64_t tickMs) {
    // Subtracting on the real-time clock and only then turning the moment
    // into local time is what keeps a daylight-saving change since start
    // out of the answer.
    return platform.LocalTimeAt(BootUnixMilliseconds(tickMs, platform.UnixMilliseconds()));
}

std::string StartTimeText(const LocalDateTime& start, const Locale& locale) {
    const DateTimeMs moment = EncodeDateTime(start.year, start.month, start.day, start.hour,
                                             start.minute, start.second, start.millisecond);
    return FormatDateTime("dddd", moment, locale) + " den " + FormatDateTime("d", moment, locale) +
           " " + FormatDateTime("mmmm", moment, locale) + " " +
           FormatDateTime("yyyy", moment, locale) + " kl. " +
           FormatDateTime("hh:nn:ss", moment, locale);
}

std::string RunningTimeText(std::uint64_t tickMs, const TimeWords& words) {
    const std::uint64_t wholeDays = tickMs / kMsPerDay;
    // Only the time of day is shown after the days, so the remainder is
    // enough and stays small whatever the tick count.
    const DateTimeMs timeOfDay = static_cast<DateTimeMs>(tickMs % kMsPerDay);
    return std::to_string(wholeDays) + " " + words.days + FormatDateTime(" h ", timeOfDay) +
           words.hours + FormatDateTime(" n ", timeOfDay) + words.minutes +
           FormatDateTime(" s ", timeOfDay) + words.seconds;
}

}  // namespace pulvik
