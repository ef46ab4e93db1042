#include "format/NumberPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace pulvik {
namespace {

// The separators FormatByPattern without a locale uses; read and changed on
// the user-interface thread only.
Locale& ProcessLocale() {
    static Locale locale;
    return locale;
}

// What a pattern asks for, counted in placeholders.
struct PatternMeasures {
    int integerPlaceholders = 0;
    int decimalPlaces = 0;        // D
    int forcedIntegerDigits = 0;  // F
    int forcedDecimalPlaces = 0;  // Z
    bool grouping = false;
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

PatternMeasures MeasurePattern(std::string_view pattern) {
    PatternMeasures measures;
    bool pastPoint = false;
    bool forcing = false;  // a "0" has been seen before the point
    for (char c : pattern) {
        if (c == ',') {
            measures.grouping = true;
        } else if (c == '.') {
            pastPoint = true;
        } else if (IsPlaceholder(c) && !pastPoint) {
            ++measures.integerPlaceholders;
            forcing = forcing || c == '0';
            if (forcing) ++measures.forcedIntegerDigits;
        } else if (IsPlaceholder(c)) {
            ++measures.decimalPlaces;
            if (c == '0') measures.forcedDecimalPlaces = measures.decimalPlaces;
        }
    }
    return measures;
}

// A non-negative number as significant digits: value = 0.digits * 10^exponent.
// Empty digits stand for zero.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The magnitude written with a given number of significant digits, the last
// one rounded to nearest with ties to even (the C library's printf rounds
// exactly, in the default rounding mode).
DecimalDigits SignificantDigits(long double magnitude, int count) {
    DecimalDigits number;
    if (magnitude == 0) return number;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, magnitude);
    // buffer holds "d.ddd...e+XX".
    number.digits.push_back(buffer[0]);
    number.digits.append(buffer + 2, static_cast<std::size_t>(count - 1));
    number.exponent = std::atoi(buffer + count + 2) + 1;
    return number;
}

// Cuts the digits after the given decimal place; a first cut digit of 5 or
// more adds one in the last kept place, so halves go away from zero.
void RoundAtDecimalPlace(DecimalDigits& number, int decimalPlaces) {
    const int kept = number.exponent + decimalPlaces;
    if (kept >= static_cast<int>(number.digits.size())) return;
    if (kept < 0) {
        number.digits.clear();
        return;
    }
    const bool roundUp = number.digits[kept] >= '5';
    number.digits.resize(kept);
    if (!roundUp) return;
    int i = kept - 1;
    while (i >= 0 && number.digits[i] == '9') {
        number.digits[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++number.digits[i];
    } else {
        number.digits.insert(0, "1");
        ++number.exponent;
    }
}

bool IsZero(const DecimalDigits& number) {
    return number.digits.find_first_not_of('0') == std::string::npos;
}

std::string IntegerDigits(const DecimalDigits& number) {
    if (number.exponent <= 0) return "";
    std::string integer = number.digits.substr(0, number.exponent);
    integer.resize(number.exponent, '0');
    return integer;
}

std::string DecimalPart(const DecimalDigits& number) {
    std::string decimals;
    if (number.exponent >= 0) {
        if (number.exponent < static_cast<int>(number.digits.size())) {
            decimals = number.digits.substr(number.exponent);
        }
    } else {
        decimals = std::string(-number.exponent, '0') + number.digits;
    }
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return decimals;
}

// The general number form for what patterns cannot show: huge and
// non-finite values. Up to 15 significant digits, plain where the exponent is
// small, else with "E+"/"E-".
std::string GeneralForm(long double value, const Locale& separators) {
    if (std::isnan(value)) return "NAN";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "INF";
    DecimalDigits number = SignificantDigits(std::fabs(value), 15);
    if (number.digits.empty()) return "0";
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    const int exponent = number.exponent - 1;  // of the form d.ddd * 10^exponent
    if (exponent >= -5 && exponent < 15) {
        std::string integer = IntegerDigits(number);
        if (integer.empty()) integer = "0";
        const std::string decimals = DecimalPart(number);
        return sign + integer + (decimals.empty() ? "" : separators.decimal + decimals);
    }
    const std::string rest = number.digits.substr(1);
    return sign + number.digits[0] + (rest.empty() ? "" : separators.decimal + rest) +
           (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

// The number as the placeholders write it: integer digits (padded to F),
// decimal digits (padded to Z, or D zeros for a zero that shows its places).
struct NumberParts {
    std::string integer;
    std::string decimals;
};

// Writes the integer digits that fall to one integer placeholder: the last
// placeholders take one digit each, the first takes all that are left over.
void WriteIntegerShare(std::string& text, const std::string& integer, int placeholder,
                       int placeholders, const std::string& thousands) {
    const int count = static_cast<int>(integer.size());
    const int end = count - placeholders + placeholder + 1;
    const int begin = placeholder == 0 ? 0 : end - 1;
    for (int i = std::max(begin, 0); i < end; ++i) {
        text += integer[i];
        const int digitsAfter = count - 1 - i;
        if (digitsAfter > 0 && digitsAfter % 3 == 0) text += thousands;
    }
}

std::string WriteByPattern(std::string_view pattern, const PatternMeasures& measures,
                           const NumberParts& parts, bool negative, const Locale& separators) {
    const std::string thousands = measures.grouping ? separators.thousands : "";
    std::string text = negative ? "-" : "";
    bool pastPoint = false;
    int integerPlaceholder = 0;
    int decimalPlaceholder = 0;
    for (char c : pattern) {
        if (c == '.') {
            pastPoint = true;
        } else if (c == ',') {
            // Grouping is a property of the whole pattern; the comma is not copied.
        } else if (IsPlaceholder(c) && !pastPoint) {
            WriteIntegerShare(text, parts.integer, integerPlaceholder++,
                              measures.integerPlaceholders, thousands);
        } else if (IsPlaceholder(c)) {
            const auto index = static_cast<std::size_t>(decimalPlaceholder++);
            if (index < parts.decimals.size()) {
                if (index == 0) text += separators.decimal;
                text += parts.decimals[index];
            }
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string FormatByPattern(std::string_view pattern, long double value) {
    return FormatByPattern(pattern, value, ProcessLocale());
}

std::string FormatByPattern(std::string_view pattern, long double value, const Locale& separators) {
    if (pattern.empty() || !std::isfinite(value)) return GeneralForm(value, separators);

    const PatternMeasures measures = MeasurePattern(pattern);
    DecimalDigits number = SignificantDigits(std::fabs(value), 18);
    // Within a tenth of the last shown place a zero still shows its places.
    const bool nearLastPlace = !number.digits.empty() && number.exponent >= -measures.decimalPlaces;
    RoundAtDecimalPlace(number, measures.decimalPlaces);
    if (number.exponent > 18 && !IsZero(number)) return GeneralForm(value, separators);

    NumberParts parts;
    const bool zero = IsZero(number);
    if (zero && nearLastPlace) {
        parts.decimals.assign(measures.decimalPlaces, '0');
    } else if (!zero) {
        parts.integer = IntegerDigits(number);
        parts.decimals = DecimalPart(number);
    }
    if (static_cast<int>(parts.integer.size()) < measures.forcedIntegerDigits) {
        parts.integer.insert(0, measures.forcedIntegerDigits - parts.integer.size(), '0');
    }
    if (static_cast<int>(parts.decimals.size()) < measures.forcedDecimalPlaces) {
        parts.decimals.resize(measures.forcedDecimalPlaces, '0');
    }
    const bool negative = !zero && std::signbit(value);
    return WriteByPattern(pattern, measures, parts, negative, separators);
}

void SetNumberSeparators(std::string thousands, std::string decimal) {
    Locale& locale = ProcessLocale();
    locale.thousands = std::move(thousands);
    locale.decimal = std::move(decimal);
    locale = CheckedLocale(std::move(locale));
}

}  // namespace pulvik
