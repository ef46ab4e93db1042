/*
 * Converts between UTF-8 and UTF-16 one code point at a time, pairing DecodeUtf8 with AppendUtf16
 * one way and DecodeUtf16 with AppendUtf8 the other, replacing bad input with U+FFFD instead of
 * failing.
 */
#include "text/Utf16.h"

#include "text/Utf8.h"

namespace pulvik {

char32_t DecodeUtf16(std::u16string_view units, std::size_t& pos) {
    const char32_t unit = units[pos++];
    if (IsHighSurrogate(unit) && pos < units.size() && IsLowSurrogate(units[pos])) {
        const char32_t low = units[pos++];
        // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    return unit;
}

void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint >= 0x10000) {
        out += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    } else {
        out += static_cast<char16_t>(codePoint);
    }
}

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    char32_t codePoint;
    for (std::size_t pos = 0; pos < text.size();) {
        // A failed byte is skipped alone, so the byte after it gets its own chance to start a
        // character.
        if (!DecodeUtf8(text, pos, codePoint)) codePoint = kReplacementCharacter, ++pos;
        AppendUtf16(units, codePoint);
    }
    return units;
}

std::string Utf8FromUtf16(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t pos = 0; pos < units.size();) {
        const char32_t codePoint = DecodeUtf16(units, pos);
        // Only a lone unit can come back as a surrogate, because a valid pair is already combined.
        AppendUtf8(text, IsSurrogate(codePoint) ? kReplacementCharacter : codePoint);
    }
    return text;
}

}  // namespace pulvik
