// Checks FormatByPattern against a reference that works on the exact decimal
// expansion of the value, with no floating-point formatting of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "format/NumberPattern.h"
#include "support/DecimalReference.h"

namespace pulvik {
namespace {

using reference::kPatterns;
using reference::Reference;
using reference::ReferencePattern;

// Values that stress both roundings: random magnitudes, halves at each
// pattern's last place, ties at the 18th digit, byte counts in units, tiny.
std::vector<long double> SampleValues() {
    std::mt19937_64 random(20261215);
    std::vector<long double> values;
    auto below = [&](std::uint64_t limit) { return random() % limit; };
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const int exponent = static_cast<int>(below(115)) - 60;  // 2^-60 .. 2^55
        values.push_back(std::ldexp(static_cast<long double>(mantissa), exponent - 64));

        const long double powers[] = {1, 100, 10000};
        values.push_back((below(1000000000000) + 0.5L) / powers[below(3)]);

        values.push_back(static_cast<long double>(below(900000000000000000) + 100000000000000000) +
                         0.5L);
        values.push_back(static_cast<long double>(below(90000000000000000) + 10000000000000000) +
                         (below(2) == 0 ? 0.25L : 0.75L));

        double bytes = static_cast<double>(below(std::uint64_t{1} << 52));
        for (int unit = static_cast<int>(below(5)); unit > 0; --unit) bytes /= 1024;
        values.push_back(bytes);

        values.push_back(
            std::ldexp(static_cast<long double>(random() | 1), -static_cast<int>(below(40)) - 70));
    }
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i) values.push_back(-values[i]);
    return values;
}

TEST(NumberPatternPropertyTest, AgreesWithExactDecimalReference) {
    int failures = 0;
    for (long double value : SampleValues()) {
        for (const ReferencePattern& p : kPatterns) {
            const std::string expected = Reference(p, value);
            const std::string actual = FormatByPattern(p.pattern, value, DefaultLocale());
            if (actual != expected && ++failures <= 10) {
                ADD_FAILURE() << p.pattern << " with " << static_cast<double>(value) << " ("
                              << std::hexfloat << value << "): got \"" << actual
                              << "\", expected \"" << expected << "\"";
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The reference itself, on values whose answers are known by hand.
TEST(NumberPatternPropertyTest, ReferenceKnowsTheTwoRoundings) {
    const ReferencePattern& twoPlaces = kPatterns[4];
    EXPECT_EQ(Reference(twoPlaces, 0.125L), ".13");
    EXPECT_EQ(Reference(twoPlaces, 0.004L), ".00");
    EXPECT_EQ(Reference(twoPlaces, -0.0009765625L), "");
    EXPECT_EQ(Reference(twoPlaces, 1048575.5L), "1,048,575.5");
    // 19 digits ending in an exact half: the 18th digit rounds to even.
    EXPECT_EQ(Reference(kPatterns[3], 12345678901234567.25L), "12,345,678,901,234,567");
    EXPECT_EQ(Reference(kPatterns[3], 12345678901234567.75L), "12,345,678,901,234,568");
    EXPECT_EQ(Reference(kPatterns[3], 123456789012345678.5L), "123,456,789,012,345,678");
    EXPECT_EQ(Reference(kPatterns[0], 0), "0.00");
}

}  // namespace
}  // namespace pulvik
