/*
 * Turns /proc/meminfo text into total and available bytes. ReadCounts keeps each "Key: number
 * [kB]" line as a byte count in a map, and CountOf reads it back with 0 for a missing key.
 * ParseMemInfo takes MemAvailable from the map or, without it, EstimateAvailable's sum. Every kB
 * scaling and sum stops at the largest uint64 instead of wrapping.
 */
#include "platform/linux/MemInfo.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "text/Ascii.h"
#include "text/Lines.h"

namespace pulvik {

namespace {

constexpr std::uint64_t kMaxBytes = std::numeric_limits<std::uint64_t>::max();

// " 16316412 kB" -> bytes; nothing where no number stands. Counts without
// a unit are taken as they are.
std::optional<std::uint64_t> LineBytes(std::string_view rest) {
    rest = TrimStart(rest, " ");
    std::uint64_t count = 0;
    // from_chars reads only the leading digits; end marks where the unit text begins.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
    if (error != std::errc()) {
        return std::nullopt;
    }
    const std::string_view unit =
        TrimStart(rest.substr(static_cast<std::size_t>(end - rest.data())), " ");
    if (unit.substr(0, 2) != "kB") {
        return count;
    }
    // The kB unit means 1024 bytes, so 16316412 kB gives 16708005888; a count above max/1024 would
    // wrap, so it gives kMaxBytes.
    return count > kMaxBytes / 1024 ? kMaxBytes : count * 1024;
}

std::map<std::string, std::uint64_t, std::less<>> ReadCounts(std::string_view text) {
    std::map<std::string, std::uint64_t, std::less<>> counts;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        if (const auto bytes = LineBytes(line.substr(colon + 1))) {
            // emplace keeps the first value of a repeated key; a line whose value holds no number
            // is dropped.
            counts.emplace(std::string(line.substr(0, colon)), *bytes);
        }
    }
    return counts;
}

std::uint64_t CountOf(const std::map<std::string, std::uint64_t, std::less<>>& counts,
                      std::string_view key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) {
    return a > kMaxBytes - b ? kMaxBytes : a + b;
}

// What older kernels leave out: memory the system could hand to programs
// without swapping. Shared memory sits in Cached but cannot be dropped.
std::uint64_t EstimateAvailable(const std::map<std::string, std::uint64_t, std::less<>>& counts) {
    std::uint64_t reclaimable = CountOf(counts, "MemFree");
    for (const char* key : {"Buffers", "Cached", "SReclaimable"}) {
        reclaimable = SaturatingSum(reclaimable, CountOf(counts, key));
    }
    const std::uint64_t shared = CountOf(counts, "Shmem");
    // E.g. MemFree 100 + Buffers 10 + Cached 50 + SReclaimable 5 - Shmem 20 gives 145; Shmem above
    // the sum gives 0, not a wrapped value.
    return reclaimable > shared ? reclaimable - shared : 0;
}

}  // namespace

MemoryCounts ParseMemInfo(std::string_view text) {
    const auto counts = ReadCounts(text);
    MemoryCounts memory;
    memory.totalBytes = CountOf(counts, "MemTotal");
    const auto available = counts.find("MemAvailable");
    memory.availableBytes =
        available != counts.end() ? available->second : EstimateAvailable(counts);
    // Keeps available within the total; with MemTotal missing, both end as 0.
    if (memory.availableBytes > memory.totalBytes) {
        memory.availableBytes = memory.totalBytes;
    }
    return memory;
}

}  // namespace pulvik
