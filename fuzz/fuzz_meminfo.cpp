// /proc/meminfo text from arbitrary bytes: never a crash, available memory
// never above the total, and a well-formed text read exactly.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/linux/MemInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const pulvik::MemoryCounts memory = pulvik::ParseMemInfo(text);
    FUZZ_CHECK(memory.availableBytes <= memory.totalBytes);

    // The same counts first in a kernel's own layout: the first line of a
    // name counts, so whatever follows cannot change them.
    FuzzedDataProvider input(data, size);
    const std::uint64_t totalKb = input.ConsumeIntegralInRange<std::uint64_t>(0, 1ULL << 50);
    const std::uint64_t availableKb = input.ConsumeIntegralInRange<std::uint64_t>(0, totalKb);
    const std::string wellFormed =
        "MemTotal:       " + std::to_string(totalKb) +
        " kB\nMemFree:  12 kB\nMemAvailable:   " + std::to_string(availableKb) + " kB\n" + text;
    const pulvik::MemoryCounts read = pulvik::ParseMemInfo(wellFormed);
    FUZZ_CHECK(read.totalBytes == totalKb * 1024);
    FUZZ_CHECK(read.availableBytes == availableKb * 1024);
    return 0;
}
