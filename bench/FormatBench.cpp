// Cost of turning figures into text: every disk and memory tick formats
// three numbers, the clock tick one.
#include <benchmark/benchmark.h>

#include "format/NumberPattern.h"
#include "probes/DiskPanel.h"
#include "probes/MemoryPanel.h"

namespace pulvik {
namespace {

// Five patterns, picked by index 0 to 4 through DenseRange below. Two start with a space.
const char* const kPatterns[] = {"###0.00", " ###,###.##", " ###,###.####", "###,###",
                                 "###,###.##"};

// The Danish separators.
Locale DanishSeparators() {
    // A default Locale with only the two separators changed.
    Locale danish;
    danish.thousands = ".";
    danish.decimal = ",";
    return danish;
}

void BM_FormatByPattern(benchmark::State& state) {
    const Locale danish = DanishSeparators();
    const char* pattern = kPatterns[state.range(0)];
    state.SetLabel(pattern);
    // One fixed value, so that the five patterns' runs compare like for like.
    long double value = 56860.12109375L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatByPattern(pattern, value, danish));
        // Forces the formatted result to count as written, so the loop body is not dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FormatByPattern)->DenseRange(0, 4);

void BM_DiskPanelTexts(benchmark::State& state) {
    const Locale danish = DanishSeparators();
    // Argument 0 measures the "B" unit and 1 the "GB" unit, on the same figures.
    const std::string code = state.range(0) == 0 ? "B" : "GB";
    for (auto _ : state) {
        // A fixed size and free space in bytes, so that each run formats the same three numbers.
        benchmark::DoNotOptimize(DiskPanelTexts(80023252992, 20401094656, code, "Ialt:", danish));
    }
}
BENCHMARK(BM_DiskPanelTexts)->Arg(0)->Arg(1);

void BM_MemoryPanelTexts(benchmark::State& state) {
    const Locale danish = DanishSeparators();
    const std::string code = state.range(0) == 0 ? "B" : "MB";
    for (auto _ : state) {
        // The memory panel's fixed total and available bytes, with "B" against "MB".
        benchmark::DoNotOptimize(MemoryPanelTexts(536330240, 212058112, code, "Ialt:", danish));
    }
}
BENCHMARK(BM_MemoryPanelTexts)->Arg(0)->Arg(1);

}  // namespace
}  // namespace pulvik
