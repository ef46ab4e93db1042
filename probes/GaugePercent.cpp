#include "probes/GaugePercent.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace pulvik {

std::int64_t GaugePercent(long double part, long double whole) {
    if (!(whole > 0)) return 0;
    // nearbyint rounds in the default mode: to nearest, ties to even.
    const long double percent = std::nearbyint(part / whole * 100);
    if (std::isnan(percent)) return 0;
    // 2^63 is exact in a long double; anything from there on does not fit.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (percent >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (percent < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(percent);
}

int GaugeProgress(std::int64_t percent) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(percent));
}

GaugeShares GaugeSharesOf(double whole, double free) {
    const long double wholeValue = whole;
    const long double freeValue = free;
    return {GaugeProgress(GaugePercent(wholeValue - freeValue, wholeValue)),
            GaugeProgress(GaugePercent(freeValue, wholeValue))};
}

}  // namespace pulvik
