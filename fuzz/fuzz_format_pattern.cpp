// The five number patterns the program shows on long doubles built from the
// input: never a crash, and for finite values below 10^18 the text the exact
// decimal reference gives, under each pair of separators a locale may set.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "format/NumberPattern.h"
#include "fuzz/FuzzCheck.h"
#include "support/DecimalReference.h"

namespace {

struct SeparatorPair {
    const char* thousands;
    const char* decimal;
};

const SeparatorPair kSeparators[] = {
    {",", "."}, {".", ","}, {"\u00A0", ","}, {"", ","}, {"'", "."}};

// Every finite long double is mantissa * 2^exponent with a 64-bit mantissa;
// most inputs land in the range of byte counts and their fractions, some
// anywhere, denormals included.
long double ValueFrom(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
            return std::numeric_limits<long double>::infinity();
        case 1:
            return std::numeric_limits<long double>::quiet_NaN();
        case 2:
            return static_cast<long double>(input.ConsumeIntegral<std::int64_t>());
        case 3:
            return std::ldexp(static_cast<long double>(input.ConsumeIntegral<std::uint64_t>()),
                              input.ConsumeIntegralInRange(-16500, 16400));
        default:
            return std::ldexp(static_cast<long double>(input.ConsumeIntegral<std::uint64_t>()),
                              input.ConsumeIntegralInRange(-130, 0));
    }
}

// The reference text with the chosen separators in place of "," and ".".
std::string WithSeparators(const std::string& text, const SeparatorPair& separators) {
    std::string out;
    for (char c : text) {
        if (c == ',') {
            out += separators.thousands;
        } else if (c == '.') {
            out += separators.decimal;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const SeparatorPair& separators = input.PickValueInArray(kSeparators);
    pulvik::Locale locale;
    locale.thousands = separators.thousands;
    locale.decimal = separators.decimal;
    locale = pulvik::CheckedLocale(locale);
    long double value = ValueFrom(input);
    if (input.ConsumeBool()) value = -value;

    // Below 10^-30 every pattern shows what it shows for 10^-30; the
    // reference's exact expansion of smaller values would take too long.
    const long double magnitude = std::fabs(value);
    const bool comparable = std::isfinite(value) && magnitude < 1e18L;
    const long double referenceValue =
        magnitude != 0 && magnitude < 1e-30L ? std::copysign(1e-30L, value) : value;

    for (const pulvik::reference::ReferencePattern& pattern : pulvik::reference::kPatterns) {
        const std::string text = pulvik::FormatByPattern(pattern.pattern, value, locale);
        if (!comparable) {
            FUZZ_CHECK(!text.empty());
            continue;
        }
        const std::string expected =
            WithSeparators(pulvik::reference::Reference(pattern, referenceValue), separators);
        FUZZ_CHECK(text == expected);
    }
    return 0;
}
