// Measuring the processor's clock rate with its time-stamp counter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "format/Locale.h"
#include "platform/Platform.h"

namespace pulvik {

// True when the processor has the identification flag, and so the counter.
bool CPUIDPresent(Platform& platform);

// The counter's rate in MHz over half a second, at normal priority; 0 at
// once, touching nothing else, when the processor lacks the flag. Holds the
// calling thread about 510 ms.
double MeasureCPUClock(Platform& platform);

// The same, but asks stop between steps of the half second (every 50 ms)
// and gives nothing, with the priorities put back, once stop says yes.
std::optional<double> MeasureCPUClockUnlessStopped(Platform& platform,
                                                   const std::function<bool()>& stop);

// Counts per microsecond; 0 when no time has passed.
double ClockRateMHz(std::uint64_t elapsedCount, std::uint64_t elapsedNs);

// "2992.51 MHz", with the locale's decimal separator.
std::string CpuClockText(double mhz, const Locale& locale);

}  // namespace pulvik
