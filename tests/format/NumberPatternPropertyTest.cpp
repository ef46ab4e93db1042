// Checks FormatByPattern against a reference that works on the exact decimal
// expansion of the value, with no floating-point formatting of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "format/NumberPattern.h"

namespace pulvik {
namespace {

// digits (base 10, most significant first) *= factor
void MultiplyDigits(std::string& digits, int factor) {
    int carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const int product = (*it - '0') * factor + carry;
        *it = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    while (carry > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
}

// A non-negative decimal: digits with the point after pointPosition of them.
struct Decimal {
    std::string digits;
    int pointPosition = 0;
};

// The exact value of a finite, positive long double: mantissa * 2^shift, with
// 2^-k written as 5^k / 10^k.
Decimal ExactDecimal(long double magnitude) {
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = binaryExponent - 64;
    Decimal exact{std::to_string(mantissa), 0};
    for (int i = 0; i < shift; ++i) MultiplyDigits(exact.digits, 2);
    for (int i = 0; i < -shift; ++i) MultiplyDigits(exact.digits, 5);
    const int fractionDigits = shift < 0 ? -shift : 0;
    if (static_cast<int>(exact.digits.size()) <= fractionDigits) {
        exact.digits.insert(0, fractionDigits + 1 - exact.digits.size(), '0');
    }
    exact.pointPosition = static_cast<int>(exact.digits.size()) - fractionDigits;
    return exact;
}

// Adds one to the last digit, growing the number by a digit on overflow.
// Returns true when it grew.
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Rounds to 18 significant digits, ties to even, keeping the point in place.
Decimal EighteenSignificant(Decimal x) {
    const std::size_t first = x.digits.find_first_not_of('0');
    const std::size_t keep = first + 18;
    if (x.digits.size() <= keep) return x;
    const std::string kept = x.digits.substr(0, keep);
    const std::string tail = x.digits.substr(keep);
    bool up = tail[0] > '5';
    if (tail[0] == '5') {
        const bool exactHalf = tail.find_first_not_of('0', 1) == std::string::npos;
        up = !exactHalf || (kept.back() - '0') % 2 == 1;
    }
    Decimal rounded{kept, x.pointPosition};
    if (up && IncrementDigits(rounded.digits)) ++rounded.pointPosition;
    return rounded;
}

// Rounds to a number of decimal places, halves away from zero.
Decimal AtDecimalPlaces(Decimal x, int places) {
    const int wanted = x.pointPosition + places;
    x.digits.resize(std::max<std::size_t>(x.digits.size(), wanted + 1), '0');
    const bool up = x.digits[wanted] >= '5';
    x.digits.resize(wanted);
    if (up && IncrementDigits(x.digits)) ++x.pointPosition;
    return x;
}

struct ReferencePattern {
    const char* pattern;
    std::string prefix;
    bool grouping;
    int decimalPlaces;
    int forcedIntegerDigits;
    int forcedDecimalPlaces;
};

const ReferencePattern kPatterns[] = {
    {"###0.00", "", false, 2, 1, 2},       {" ###,###.##", " ", true, 2, 0, 0},
    {" ###,###.####", " ", true, 4, 0, 0}, {"###,###", "", true, 0, 0, 0},
    {"###,###.##", "", true, 2, 0, 0},
};

std::string Grouped(const std::string& integer, bool grouping) {
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        text += integer[i];
        const std::size_t after = integer.size() - 1 - i;
        if (grouping && after > 0 && after % 3 == 0) text += ',';
    }
    return text;
}

// The expected text with English separators, for magnitudes below 10^17.
std::string Reference(const ReferencePattern& p, long double value) {
    std::string integer;
    std::string decimals;
    bool zero = true;
    if (value != 0) {
        const Decimal significant = EighteenSignificant(ExactDecimal(std::fabs(value)));
        const Decimal rounded = AtDecimalPlaces(significant, p.decimalPlaces);
        integer = rounded.digits.substr(0, rounded.pointPosition);
        integer.erase(0, integer.find_first_not_of('0'));
        decimals = rounded.digits.substr(rounded.pointPosition);
        decimals.erase(decimals.find_last_not_of('0') + 1);
        zero = integer.empty() && decimals.empty();
        // Digits before the first significant one, counted after the point.
        const int leadingZeros =
            static_cast<int>(significant.digits.find_first_not_of('0')) - significant.pointPosition;
        if (zero && p.decimalPlaces > 0 && leadingZeros <= p.decimalPlaces) {
            decimals.assign(p.decimalPlaces, '0');
        }
    }
    if (static_cast<int>(integer.size()) < p.forcedIntegerDigits) {
        integer.insert(0, p.forcedIntegerDigits - integer.size(), '0');
    }
    if (static_cast<int>(decimals.size()) < p.forcedDecimalPlaces) {
        decimals.resize(p.forcedDecimalPlaces, '0');
    }
    const std::string sign = (!zero && value < 0) ? "-" : "";
    return sign + p.prefix + Grouped(integer, p.grouping) +
           (decimals.empty() ? "" : "." + decimals);
}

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
    SetNumberSeparators(",", ".");
    int failures = 0;
    for (long double value : SampleValues()) {
        for (const ReferencePattern& p : kPatterns) {
            const std::string expected = Reference(p, value);
            const std::string actual = FormatByPattern(p.pattern, value);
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
