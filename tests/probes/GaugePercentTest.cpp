#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "probes/GaugePercent.h"

namespace pulvik {
namespace {

TEST(GaugePercentTest, RoundsHalvesToEven) {
    const struct {
        long double part;
        long double whole;
        std::int64_t percent;
    } cases[] = {
        {128, 1024, 12},  // 12.5
        {896, 1024, 88},  // 87.5
        {3, 8, 38},       // 37.5
        {1, 200, 0},      // 0.5
        {199, 200, 100},  // 99.5
        {324272128, 536330240, 60},
        {212058112, 536330240, 40},
        {59622158336, 80023252992, 75},
        {0, 1024, 0},
        {1024, 1024, 100},
        {1025, 1024, 100},  // a free query that failed: used = size + 1
        {-1, 1024, 0},      // and its free share
        {3, 1, 300},        // beyond 100 is the gauge's to clamp
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<double>(c.part) << " of " << static_cast<double>(c.whole));
        EXPECT_EQ(GaugePercent(c.part, c.whole), c.percent);
    }
}

// An empty or unreadable drive (size 0 or -1) gives 0 and never raises.
TEST(GaugePercentTest, WholeOfZeroOrLessGivesZero) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_EQ(GaugePercent(0, 0), 0);
    EXPECT_EQ(GaugePercent(5, 0), 0);
    EXPECT_EQ(GaugePercent(-1, -1), 0);
    EXPECT_EQ(GaugePercent(0, -1), 0);
    EXPECT_EQ(GaugePercent(1, nan), 0);
    EXPECT_EQ(GaugePercent(nan, 100), 0);
}

TEST(GaugePercentTest, HugeRatiosSaturateInsteadOfOverflowing) {
    const long double infinity = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(GaugePercent(9.2e18L, 1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(GaugePercent(-9.2e18L, 1), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(GaugePercent(infinity, 1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(GaugePercent(1, 1e-4000L), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(GaugePercent(90000000000000000.0L, 1), 9000000000000000000);
}

TEST(GaugePercentTest, GaugeReceivesTheLow32Bits) {
    EXPECT_EQ(GaugeProgress(75), 75);
    EXPECT_EQ(GaugeProgress(-1), -1);
    EXPECT_EQ(GaugeProgress((std::int64_t{1} << 32) + 50), 50);
    EXPECT_EQ(GaugeProgress(std::int64_t{1} << 31), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(GaugeProgress(std::numeric_limits<std::int64_t>::max()), -1);
}

// The two gauges of a panel from its whole and free counts, as the disk and
// memory ticks hand them over.
TEST(GaugePercentTest, SharesInUseAndFreeOfAPanel) {
    const struct {
        double whole;
        double free;
        int used;
        int freeShare;
    } cases[] = {
        {80023252992, 20401094656, 75, 25},  // the design's disk
        {536330240, 212058112, 60, 40},      // the design's memory
        {1024, 896, 12, 88},                 // 12.5 and 87.5: ties to even
        {1024, 1024, 0, 100},
        {1024, 0, 100, 0},
        {1024, -1, 100, 0},  // the free query failed
        {0, 0, 0, 0},        // an empty drive
        {-1, -1, 0, 0},      // an unreadable one
        {1, 3, -200, 300},   // beyond 0..100 is the gauge's to clamp
        // the most memory a 64-bit count holds
        {18446744073709551615.0, 9223372036854775808.0, 50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.free << " free of " << c.whole);
        const GaugeShares shares = GaugeSharesOf(c.whole, c.free);
        EXPECT_EQ(shares.used, c.used);
        EXPECT_EQ(shares.free, c.freeShare);
    }
}

}  // namespace
}  // namespace pulvik
