/*
 * Checks that ParseMemInfo turns /proc/meminfo text into byte counts, using fixture files, figures
 * beyond 32 bits, and a table of edge cases run through one parameterized body. When MemAvailable
 * is absent, the parser estimates it from MemFree, Buffers, Cached and SReclaimable minus Shmem.
 * The edge cases fix how out-of-range figures behave: available is capped at total, an estimate
 * below zero becomes 0, a number too long for 64 bits drops its line, and a kB count whose byte
 * value overflows saturates at the 64-bit maximum.
 */
#include <gtest/gtest.h>

#include "platform/linux/MemInfo.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

using test::Fixture;

TEST(ParseMemInfo, TakesTotalAndAvailableInBytes) {
    const MemoryCounts memory = ParseMemInfo(Fixture("meminfo-current.txt"));
    EXPECT_EQ(memory.totalBytes, 16316412ull * 1024);
    EXPECT_EQ(memory.availableBytes, 9876544ull * 1024);
}

TEST(ParseMemInfo, EstimatesAvailableOnOlderKernels) {
    const MemoryCounts memory = ParseMemInfo(Fixture("meminfo-without-available.txt"));
    EXPECT_EQ(memory.totalBytes, 16316412ull * 1024);
    // MemFree + Buffers + Cached + SReclaimable - Shmem
    EXPECT_EQ(memory.availableBytes, (1234568ull + 523412 + 7654320 + 654320 - 456788) * 1024);
}

// Both kB counts fit in 32 bits, but their byte values do not, so the multiplication must happen
// in 64 bits.
TEST(ParseMemInfo, CountsBeyondThirtyTwoBits) {
    const MemoryCounts memory =
        ParseMemInfo("MemTotal:     1056561152 kB\nMemAvailable: 1000000000 kB\n");
    EXPECT_EQ(memory.totalBytes, 1056561152ull * 1024);
    EXPECT_EQ(memory.availableBytes, 1000000000ull * 1024);
}

// The what field labels a case in test names and failure messages.
struct MemInfoCase {
    const char* what;
    const char* text;
    std::uint64_t totalBytes;
    std::uint64_t availableBytes;
};

// Test names carry the case, not its bytes.
void PrintTo(const MemInfoCase& c, std::ostream* out) {
    *out << c.what;
}

class ParseMemInfoEdges : public ::testing::TestWithParam<MemInfoCase> {};

TEST_P(ParseMemInfoEdges, StaysSound) {
    const MemoryCounts memory = ParseMemInfo(GetParam().text);
    EXPECT_EQ(memory.totalBytes, GetParam().totalBytes) << GetParam().what;
    EXPECT_EQ(memory.availableBytes, GetParam().availableBytes) << GetParam().what;
}

// In the garbage case, "junk" and ":" are skipped and the unparsable "MemTotal: x kB" is left out.
// "MemTotal: 4 kB" gives 4096, and with no free or available lines the available figure is 0. In
// the Shmem case, 10 - 50 would wrap in unsigned arithmetic, so the result is clamped to 0
// instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseMemInfoEdges,
    ::testing::Values(MemInfoCase{"empty", "", 0, 0},
                      MemInfoCase{"shared memory larger than the rest gives 0, not a wrap",
                                  "MemTotal: 100 kB\nMemFree: 10 kB\nShmem: 50 kB\n", 102400, 0},
                      MemInfoCase{"available never above total",
                                  "MemTotal: 100 kB\nMemAvailable: 200 kB\n", 102400, 102400},
                      MemInfoCase{"no total", "MemAvailable: 200 kB\n", 0, 0},
                      MemInfoCase{"a number too large for 64 bits is left out",
                                  "MemTotal: 99999999999999999999999 kB\n", 0, 0},
                      MemInfoCase{"a kB count beyond 64 bits in bytes saturates",
                                  "MemTotal: 18446744073709551615 kB\nMemAvailable: 1 kB\n",
                                  18446744073709551615ull, 1024},
                      MemInfoCase{"garbage lines between",
                                  "junk\nMemTotal: x kB\nMemTotal: 4 kB\n:\n", 4096, 0}));

}  // namespace
}  // namespace pulvik
