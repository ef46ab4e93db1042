// One refresh of each panel as the window's handlers do it, with the real
// Linux backend: the platform's figures turned into the texts and gauge
// percentages the window shows (the drawing itself is the toolkit's).
#include <benchmark/benchmark.h>

#include "platform/linux/LinuxPlatform.h"
#include "probes/DiskPanel.h"
#include "probes/GaugePercent.h"
#include "probes/MemoryPanel.h"
#include "probes/RunningTime.h"
#include "settings/LanguageFile.h"

namespace pulvik {
namespace {

void BM_DiskPanelRefresh(benchmark::State& state) {
    LinuxPlatform platform;
    platform.RequestDiskSpace("/");
    for (auto _ : state) {
        // The newest answer, as the disk tick shows it; the query itself
        // runs on the drive worker (see PlatformBench).
        const DiskSpaceAnswer answer = platform.DiskSpaceNow("/");
        std::int64_t size = answer.space.size;
        std::int64_t free = answer.space.free;
        benchmark::DoNotOptimize(DiskPanelTexts(size, free, "GB", "Ialt:", DefaultLocale()));
        long double sizeValue = static_cast<double>(size);
        long double freeValue = static_cast<double>(free);
        benchmark::DoNotOptimize(GaugePercent(sizeValue - freeValue, sizeValue));
        benchmark::DoNotOptimize(GaugePercent(freeValue, sizeValue));
        benchmark::DoNotOptimize(DriveCaption("Fri plads på drev", "/"));
    }
}
BENCHMARK(BM_DiskPanelRefresh);

void BM_MemoryPanelRefresh(benchmark::State& state) {
    LinuxPlatform platform;
    for (auto _ : state) {
        MemoryCounts memory = platform.Memory();
        benchmark::DoNotOptimize(MemoryPanelTexts(memory.totalBytes, memory.availableBytes, "MB",
                                                  "Ialt:", DefaultLocale()));
        long double total = static_cast<double>(memory.totalBytes);
        long double available = static_cast<double>(memory.availableBytes);
        benchmark::DoNotOptimize(GaugePercent(total - available, total));
        benchmark::DoNotOptimize(GaugePercent(available, total));
    }
}
BENCHMARK(BM_MemoryPanelRefresh);

void BM_RunningTimeRefresh(benchmark::State& state) {
    LinuxPlatform platform;
    TimeWords words{"dage", "timer", "min", "sek"};
    for (auto _ : state) {
        std::uint64_t tick = platform.TickCount();
        benchmark::DoNotOptimize(StartTimeText(StartLocalTime(platform, tick), DefaultLocale()));
        benchmark::DoNotOptimize(RunningTimeText(tick, words));
    }
}
BENCHMARK(BM_RunningTimeRefresh);

// Beside the benchmark program there is no config.ini: this measures the
// reads of a tick whose files are missing.
void BM_LanguageRefreshWithoutFiles(benchmark::State& state) {
    LinuxPlatform platform;
    for (auto _ : state) benchmark::DoNotOptimize(ReadLanguageTick(platform));
}
BENCHMARK(BM_LanguageRefreshWithoutFiles);

}  // namespace
}  // namespace pulvik
