// An exact decimal reference for number patterns: it works on the exact
// decimal expansion of a long double, with no floating-point formatting of
// its own, so it can judge FormatByPattern. Shared by the property test and
// the pattern fuzzer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pulvik::reference {

// digits (base 10, most significant first) *= factor
inline void MultiplyDigits(std::string& digits, int factor) {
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
inline Decimal ExactDecimal(long double magnitude) {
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
inline bool IncrementDigits(std::string& digits) {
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
inline Decimal EighteenSignificant(Decimal x) {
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
inline Decimal AtDecimalPlaces(Decimal x, int places) {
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

inline const ReferencePattern kPatterns[] = {
    {"###0.00", "", false, 2, 1, 2},       {" ###,###.##", " ", true, 2, 0, 0},
    {" ###,###.####", " ", true, 4, 0, 0}, {"###,###", "", true, 0, 0, 0},
    {"###,###.##", "", true, 2, 0, 0},
};

inline std::string Grouped(const std::string& integer, bool grouping) {
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        text += integer[i];
        const std::size_t after = integer.size() - 1 - i;
        if (grouping && after > 0 && after % 3 == 0) text += ',';
    }
    return text;
}

// The expected text with English separators, for magnitudes below 10^18.
inline std::string Reference(const ReferencePattern& p, long double value) {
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

}  // namespace pulvik::reference
