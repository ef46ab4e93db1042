#include "format/IntegerText.h"

#include <cstdint>
#include <string>

#include "format/Exception.h"
#include "text/Ascii.h"

namespace pulvik {
namespace {

[[noreturn]] void RaiseNotAnInteger(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// Length of a hexadecimal prefix ("$", "0x", "0X", "x", "X") at the start of
// digits, or 0 for none.
std::size_t HexPrefixLength(std::string_view digits) {
    if (!digits.empty() && (digits[0] == '$' || digits[0] == 'x' || digits[0] == 'X')) return 1;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        return 2;
    }
    return 0;
}

// The magnitude of all-digit text in the given base, or nothing when the
// text is empty, holds another character or exceeds limit.
bool ReadMagnitude(std::string_view digits, int base, std::uint64_t limit,
                   std::uint64_t& magnitude) {
    if (digits.empty()) return false;
    magnitude = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || digit >= base) return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return false;
    }
    return true;
}

}  // namespace

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

std::int32_t StrToInt(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::uint64_t magnitude = 0;
    const std::size_t hexPrefix = HexPrefixLength(rest);
    if (hexPrefix > 0) {
        // Hexadecimal is a 32-bit pattern: "$FFFFFFFF" is -1.
        if (!ReadMagnitude(rest.substr(hexPrefix), 16, UINT32_MAX, magnitude)) {
            RaiseNotAnInteger(text);
        }
        auto pattern = static_cast<std::uint32_t>(magnitude);
        if (negative) pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (!ReadMagnitude(rest, 10, limit, magnitude)) RaiseNotAnInteger(text);
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace pulvik
