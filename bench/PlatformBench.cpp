// What one second of refreshes asks of the real Linux backend: memory,
// the selected drive's size and free space, the clock, and the drive list
// with its change check.
#include <benchmark/benchmark.h>

#include "platform/linux/DiskSpace.h"
#include "platform/linux/LinuxPlatform.h"

namespace pulvik {
namespace {

void BM_Memory(benchmark::State& state) {
    LinuxPlatform platform;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform.Memory());
    }
}
BENCHMARK(BM_Memory);

// Through the worker thread that guards against hanging mounts.
void BM_DiskSizeAndFree(benchmark::State& state) {
    LinuxPlatform platform;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform.DiskSize("/"));
        benchmark::DoNotOptimize(platform.DiskFree("/"));
    }
}
BENCHMARK(BM_DiskSizeAndFree);

// The same two statvfs calls without the worker thread, to show its cost.
void BM_DiskSpaceDirect(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(QueryDiskSpace("/"));
        benchmark::DoNotOptimize(QueryDiskSpace("/"));
    }
}
BENCHMARK(BM_DiskSpaceDirect);

void BM_TickCountAndLocalTime(benchmark::State& state) {
    LinuxPlatform platform;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform.TickCount());
        benchmark::DoNotOptimize(platform.LocalTimeAt(platform.UnixMilliseconds()));
    }
}
BENCHMARK(BM_TickCountAndLocalTime);

void BM_Drives(benchmark::State& state) {
    LinuxPlatform platform;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform.Drives());
    }
}
BENCHMARK(BM_Drives);

void BM_DrivesChanged(benchmark::State& state) {
    LinuxPlatform platform;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform.DrivesChanged());
    }
}
BENCHMARK(BM_DrivesChanged);

}  // namespace
}  // namespace pulvik
