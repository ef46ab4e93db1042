// StrToInt on arbitrary text, judged by a plain second reading of the rule:
// leading blanks, one sign, then decimal digits or a hexadecimal number up
// to the end, in 32 bits. Refused texts raise EConvertError with its message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "format/Exception.h"
#include "format/IntegerText.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool AllOf(std::string_view digits, const char* allowed) {
    return !digits.empty() && digits.find_first_not_of(allowed) == std::string_view::npos;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : digits.substr(first);
}

// Decimal digits as a number, or nothing past the given limit. Compares
// lengths before converting, so no long text is ever multiplied out.
std::optional<std::int64_t> Decimal(std::string_view digits, std::int64_t limit) {
    digits = WithoutLeadingZeros(digits);
    if (digits.size() > 10) return std::nullopt;
    const std::int64_t value = std::stoll(std::string(digits));
    if (value > limit) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> Hexadecimal(std::string_view digits) {
    digits = WithoutLeadingZeros(digits);
    if (digits.size() > 8) return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(std::string(digits), nullptr, 16));
}

std::optional<std::int32_t> Expected(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::string_view hex;
    if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X") {
        hex = text.substr(2);
    } else if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
        hex = text.substr(1);
    } else {
        if (!AllOf(text, "0123456789")) return std::nullopt;
        const auto magnitude = Decimal(text, negative ? 2147483648LL : 2147483647LL);
        if (!magnitude) return std::nullopt;
        return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
    }
    if (!AllOf(hex, "0123456789abcdefABCDEF")) return std::nullopt;
    const auto pattern = Hexadecimal(hex);
    if (!pattern) return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0u - *pattern : *pattern);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Expected(text);
    try {
        const std::int32_t value = pulvik::StrToInt(text);
        FUZZ_CHECK(expected == value);
    } catch (const pulvik::EConvertError& error) {
        FUZZ_CHECK(!expected);
        // what() is a C string: a NUL in the text ends the message there.
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        FUZZ_CHECK(error.what() == message.substr(0, message.find('\0')));
    }
    return 0;
}
