// What one second of refreshes asks of the real Linux backend: memory,
// the selected drive's size and free space, the clock, and the drive list
// with its change check.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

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

// Through the worker that guards against hanging mounts: one question and
// its answer, as one disk tick asks it.
void BM_DiskSpaceThroughTheWorker(benchmark::State& state) {
    LinuxPlatform platform;
    std::mutex mutex;
    std::condition_variable answered;
    bool arrived = false;
    platform.SetDiskSpaceListener([&] {
        std::lock_guard<std::mutex> lock(mutex);
        arrived = true;
        answered.notify_all();
    });
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            arrived = false;
        }
        platform.RequestDiskSpace("/");
        std::unique_lock<std::mutex> lock(mutex);
        answered.wait(lock, [&] { return arrived; });
        benchmark::DoNotOptimize(platform.DiskSpaceNow("/"));
    }
    platform.SetDiskSpaceListener(nullptr);
}
BENCHMARK(BM_DiskSpaceThroughTheWorker);

// The same statvfs call without the worker, to show its cost.
void BM_DiskSpaceDirect(benchmark::State& state) {
    for (auto _ : state) {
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
