#include "probes/CpuClock.h"

#include "format/NumberPattern.h"

namespace pulvik {

namespace {

constexpr unsigned kSettleMs = 10;
constexpr unsigned kMeasureMs = 500;
// The half second is slept in steps, so a stop request is heard soon.
constexpr unsigned kStepMs = 50;

struct CounterReading {
    std::uint64_t count;
    std::uint64_t ns;
};

// The counter first, then the clock, the same way both times, so the small
// gap between them cancels out of the difference.
CounterReading ReadCounter(Platform& platform) {
    const std::uint64_t count = platform.ReadTimeStampCounter();
    const std::uint64_t ns = platform.MonotonicNanoseconds();
    return {count, ns};
}

}  // namespace

bool CPUIDPresent(Platform& platform) {
    return platform.IdFlagToggles();
}

double MeasureCPUClock(Platform& platform) {
    return MeasureCPUClockUnlessStopped(platform, [] { return false; }).value_or(0);
}

std::optional<double> MeasureCPUClockUnlessStopped(Platform& platform,
                                                   const std::function<bool()>& stop) {
    if (!CPUIDPresent(platform)) return 0;

    const int savedProcessPriority = platform.ProcessPriority();
    const int savedThreadPriority = platform.ThreadPriority();
    platform.SetProcessPriority(platform.NormalProcessPriority());
    platform.SetThreadPriority(platform.NormalThreadPriority());

    platform.Sleep(kSettleMs);
    const CounterReading first = ReadCounter(platform);
    bool stopped = false;
    for (unsigned slept = 0; slept < kMeasureMs && !stopped; slept += kStepMs) {
        platform.Sleep(kStepMs);
        stopped = stop();
    }
    const CounterReading second = ReadCounter(platform);

    platform.SetThreadPriority(savedThreadPriority);
    platform.SetProcessPriority(savedProcessPriority);
    if (stopped) return std::nullopt;

    // Unsigned differences: a counter that wraps still gives the true count.
    return ClockRateMHz(second.count - first.count, second.ns - first.ns);
}

double ClockRateMHz(std::uint64_t elapsedCount, std::uint64_t elapsedNs) {
    if (elapsedNs == 0) return 0;
    const double elapsedUs = static_cast<double>(elapsedNs) / 1000.0;
    return static_cast<double>(elapsedCount) / elapsedUs;
}

std::string CpuClockText(double mhz, const Locale& locale) {
    return FormatByPattern("###0.00", mhz, locale) + " MHz";
}

}  // namespace pulvik
