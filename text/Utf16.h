// UTF-16 both ways: the units of Windows' wide texts and of UTF-16 files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pulvik {

constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Reads the code point at pos and moves past it: a high and a low surrogate
// make one; a lone surrogate comes back as its own value.
char32_t DecodeUtf16(std::u16string_view units, std::size_t& pos);

// Appends the code point as one unit, or as a surrogate pair above U+FFFF.
void AppendUtf16(std::u16string& out, char32_t codePoint);

// Conversions for texts handed to and taken from the system: a byte that
// starts no valid character, an encoded surrogate among them, and a lone
// surrogate unit each become U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view units);

}  // namespace pulvik
