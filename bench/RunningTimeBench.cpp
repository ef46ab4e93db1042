// The texts the half-second and one-second ticks rebuild: start time,
// running time and the clock rate's text.
#include <benchmark/benchmark.h>

#include "format/DatePattern.h"
#include "probes/CpuClock.h"
#include "probes/RunningTime.h"

namespace pulvik {
namespace {

void BM_StartTimeText(benchmark::State& state) {
    // The start moment is built once; only its second changes between runs.
    LocalDateTime start{2004, 1, 2, 4, 11, 7, 400};
    for (auto _ : state) {
        benchmark::DoNotOptimize(StartTimeText(start, DefaultLocale()));
        // Stepping the second modulo 60 changes the input on every run and wraps from 59 to 0
        // without touching the minute.
        start.second = (start.second + 1) % 60;
    }
}
BENCHMARK(BM_StartTimeText);

void BM_RunningTimeText(benchmark::State& state) {
    const TimeWords words{"dage", "timer", "min", "sek"};
    // 273125000 ms is 273125 s, which is 3 days, 3 hours, 52 minutes and 5 seconds.
    std::uint64_t tickMs = 273125000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunningTimeText(tickMs, words));
        // Each run advances by 500 ms, the step of the half-second tick.
        tickMs += 500;
    }
}
BENCHMARK(BM_RunningTimeText);

void BM_FormatDateTimeClock(benchmark::State& state) {
    const DateTimeMs moment = EncodeDateTime(2004, 1, 5, 8, 3, 12, 400);
    // The moment is encoded once, so the loop measures only the formatting.
    for (auto _ : state) benchmark::DoNotOptimize(FormatDateTime("hh:nn:ss", moment));
}
BENCHMARK(BM_FormatDateTimeClock);

void BM_CpuClockText(benchmark::State& state) {
    // The rate is computed outside the loop, so only building its text is timed.
    const double mhz = ClockRateMHz(1496253500, 500000000);
    for (auto _ : state) benchmark::DoNotOptimize(CpuClockText(mhz, DefaultLocale()));
}
BENCHMARK(BM_CpuClockText);

}  // namespace
}  // namespace pulvik
