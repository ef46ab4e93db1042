#include "probes/RunningTime.h"

#include "format/DatePattern.h"

namespace pulvik {

namespace {

constexpr std::uint64_t kMsPerDay = 86400000;

DateTimeMs StartMoment(std::uint64_t tickMs, const LocalDateTime& now) {
    const DateTimeMs nowMs = EncodeDateTime(now.year, now.month, now.day, now.hour, now.minute,
                                            now.second, now.millisecond);
    // Unsigned arithmetic, so an absurd tick count cannot overflow a signed
    // subtraction.
    return static_cast<DateTimeMs>(static_cast<std::uint64_t>(nowMs) - tickMs);
}

}  // namespace

std::string StartTimeText(std::uint64_t tickMs, const LocalDateTime& now) {
    const DateTimeMs start = StartMoment(tickMs, now);
    return FormatDateTime("dddd", start) + " den " + FormatDateTime("d", start) + " " +
           FormatDateTime("mmmm", start) + " " + FormatDateTime("yyyy", start) + " kl. " +
           FormatDateTime("hh:nn:ss", start);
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
