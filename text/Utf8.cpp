/*
 * Steps through UTF-8 by lead bytes and continuation bytes; DecodeUtf8 is the strict reader behind
 * IsValidUtf8 and the UTF-16 conversions, and it reads back what AppendUtf8 writes up to U+10FFFF,
 * surrogates only when allowed.
 */
#include "text/Utf8.h"

namespace pulvik {

std::size_t Utf8SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    // Example: 0xE2 gives 3; continuation bytes 0x80-0xBF give 1, and 0xF8-0xFF still give 4.
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    if (byte >= 0xC0) return 2;
    return 1;
}

std::size_t NextUtf8Boundary(std::string_view text, std::size_t pos) {
    // Starting at pos + 1 always advances, even when pos itself holds a continuation byte; the
    // result may be text.size().
    std::size_t next = pos + 1;
    while (next < text.size() && IsUtf8Continuation(text[next])) ++next;
    return next;
}

std::size_t Utf8CutLength(std::string_view text, std::size_t max) {
    if (text.size() <= max) return text.size();
    // Example: "a€b" with max 2: text[2] is 0x82, a continuation, so end falls to 1 and the cut
    // keeps only "a".
    std::size_t end = max;
    while (end > 0 && IsUtf8Continuation(text[end])) --end;
    return end;
}

bool IsOneUtf8Character(std::string_view text) {
    if (text.empty()) return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    // Unlike Utf8SequenceLength, a byte that starts no character counts as
    // no character at all.
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if ((lead >> 5) == 0x6) {
        length = 2;
    } else if ((lead >> 4) == 0xE) {
        length = 3;
    } else if ((lead >> 3) == 0x1E) {
        length = 4;
    }
    // A truncated character or trailing bytes fail here; the decoded value itself is never
    // checked.
    if (length == 0 || text.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(text[i])) return false;
    }
    return true;
}

bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& codePoint,
                bool allowSurrogates) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t extra = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // below it the form is overlong
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // 0xC0 and 0xC1 are left out since they could only start an overlong two-byte form.
        extra = 1, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, value = lead & 0x07, smallest = 0x10000;
    } else {
        return false;
    }
    // The last continuation byte, at pos + extra, must lie inside the text.
    if (pos + extra >= text.size()) return false;
    for (std::size_t i = 1; i <= extra; ++i) {
        if (!IsUtf8Continuation(text[pos + i])) return false;
        value = (value << 6) | (byte(pos + i) & 0x3F);
    }
    // Example: E0 80 80 decodes to 0, below smallest 0x800, so it is rejected as overlong; F4 90
    // 80 80 exceeds 0x10FFFF.
    if (value < smallest || value > 0x10FFFF) return false;
    if (value >= 0xD800 && value <= 0xDFFF && !allowSurrogates) return false;
    codePoint = value;
    // pos moves only on success, so callers choose how far to step past a failure.
    pos += extra + 1;
    return true;
}

bool IsValidUtf8(std::string_view text, std::size_t from) {
    char32_t codePoint;
    for (std::size_t pos = from; pos < text.size();) {
        if (!DecodeUtf8(text, pos, codePoint)) return false;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // Example: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace pulvik
