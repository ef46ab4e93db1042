// Percentages for the pie gauges of the disk and memory panels.
#pragma once

#include <cstdint>

namespace pulvik {

// part / whole * 100 in extended precision, rounded to the nearest whole
// number with ties to even (12.5 gives 12, 37.5 gives 38). A whole of zero or
// less gives 0, so an unreadable or empty drive never raises. Results beyond
// the 64-bit range saturate; a result that is not a number gives 0.
std::int64_t GaugePercent(long double part, long double whole);

// What a gauge receives: the low 32 bits of the percentage, as a signed
// number. The gauge itself clamps it to 0..100.
int GaugeProgress(std::int64_t percent);

// What the two gauges of a panel receive, from its whole and its free count:
// the share in use (whole - free) and the share free, each made by
// GaugePercent and GaugeProgress. The counts come as doubles, as the panel's
// figures do, and are subtracted in extended precision.
struct GaugeShares {
    int used = 0;
    int free = 0;
};
GaugeShares GaugeSharesOf(double whole, double free);

}  // namespace pulvik
