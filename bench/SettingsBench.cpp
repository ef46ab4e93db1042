// The settings work of a tick: the language tick reads two files and looks
// up twenty values every second; closing the window writes config.ini twice.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/linux/LinuxFiles.h"
#include "settings/IniText.h"
#include "settings/LanguageFile.h"
#include "settings/TextEncoding.h"
#include "support/FakePlatform.h"

namespace pulvik {
namespace {

std::string ShippedDanish() {
    // The source tree's copy, found from this file's own place.
    auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "lang" / "da.ini";
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_LanguageTick(benchmark::State& state) {
    FakePlatform platform;
    platform.files["/opt/pulvik/config.ini"] = "[window]\nTop=113\nLeft=217\n[about]\nLang=da\n";
    platform.files["/opt/pulvik/lang/da.ini"] = ShippedDanish();
    for (auto _ : state) benchmark::DoNotOptimize(ReadLanguageTick(platform));
}
BENCHMARK(BM_LanguageTick);

// A Windows-1252 file is checked as UTF-8 first, then decoded.
void BM_DecodeWindows1252(benchmark::State& state) {
    std::string bytes = ShippedDanish();
    for (char& c : bytes) {
        if (c == '\xC3') c = '\xE6';
    }
    for (auto _ : state) benchmark::DoNotOptimize(DecodeFileText(bytes));
}
BENCHMARK(BM_DecodeWindows1252);

void BM_SetIniValue(benchmark::State& state) {
    const std::string text = "[about]\nLang=da\n\n[window]\nTop=113\nLeft=217\n";
    for (auto _ : state) benchmark::DoNotOptimize(SetIniValue(text, "window", "Left", "-40"));
}
BENCHMARK(BM_SetIniValue);

// A file near the size limit whose section has no key lines: the lookup
// must stay linear in the file's size.
void BM_FindInLargeFile(benchmark::State& state) {
    std::string text = "[window]\n";
    while (text.size() < (1 << 20)) text += "no key on this line\n";
    for (auto _ : state) benchmark::DoNotOptimize(FindIniValue(text, "window", "Top"));
}
BENCHMARK(BM_FindInLargeFile)->Unit(benchmark::kMillisecond);

// The real read of config.ini on the local disk.
void BM_ReadFile(benchmark::State& state) {
    char pattern[] = "/tmp/pulvik-bench-XXXXXX";
    std::string dir = ::mkdtemp(pattern);
    std::string path = dir + "/config.ini";
    std::ofstream(path) << "[window]\nTop=113\nLeft=217\n";
    for (auto _ : state) benchmark::DoNotOptimize(linuxfiles::ReadFile(path, 1 << 20));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadFile);

// One write of the close: temporary file, fsync, rename, directory fsync.
void BM_ReplaceFile(benchmark::State& state) {
    char pattern[] = "/tmp/pulvik-bench-XXXXXX";
    std::string dir = ::mkdtemp(pattern);
    std::string path = dir + "/config.ini";
    for (auto _ : state) linuxfiles::ReplaceFile(path, "[window]\nTop=113\nLeft=217\n");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReplaceFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pulvik
