#include "settings/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pulvik {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
const std::string kUtf8Mark = "\xEF\xBB\xBF";

// Code points of the bytes 0x80 to 0x9F in Windows-1252. The five bytes the
// code page leaves undefined map to the control character of the same
// number, as Windows does, so every byte survives a round trip.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool StartsWith(const std::string& bytes, const std::string& prefix) {
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one valid UTF-8 character at pos and moves past it: no overlong
// forms, nothing above U+10FFFF, and surrogates only where asked for (the
// form a lone UTF-16 unit takes in our text).
bool NextUtf8(const std::string& text, std::size_t& pos, char32_t& cp,
              bool allowSurrogates = false) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int extra = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        ++pos;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return false;
    }
    if (pos + extra >= text.size()) return false;
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF && !allowSurrogates) return false;
    pos += extra + 1;
    return true;
}

bool IsValidUtf8(const std::string& text, std::size_t from) {
    char32_t cp;
    for (std::size_t pos = from; pos < text.size();) {
        if (!NextUtf8(text, pos, cp)) return false;
    }
    return true;
}

std::string DecodeWindows1252(const std::string& bytes, std::size_t from) {
    std::string out;
    out.reserve(bytes.size() - from + bytes.size() / 4);
    for (std::size_t i = from; i < bytes.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kWindows1252High[b - 0x80] : b);
    }
    return out;
}

// A lone surrogate unit keeps its value, written in UTF-8's three-byte form,
// so that encoding gives the unit back.
DecodedText DecodeUtf16(const std::string& bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) -> char32_t {
        unsigned char a = static_cast<unsigned char>(bytes[i]);
        unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 2;  // past the mark
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 3 < bytes.size()) {
            char32_t next = unitAt(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, unit);
    }
    TextForm form = bigEndian ? TextForm::Utf16Be : TextForm::Utf16Le;
    return {{form, true, bytes.substr(std::min(i, bytes.size()))}, out};
}

void AppendUtf16Unit(std::string& out, char32_t unit, bool bigEndian) {
    char high = static_cast<char>(unit >> 8);
    char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

std::string EncodeUtf16(const std::string& text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    out.reserve(2 + text.size() * 2);
    char32_t cp;
    for (std::size_t pos = 0; pos < text.size();) {
        if (!NextUtf8(text, pos, cp, true)) cp = kReplacement, ++pos;
        if (cp >= 0x10000) {
            AppendUtf16Unit(out, 0xD800 + ((cp - 0x10000) >> 10), bigEndian);
            AppendUtf16Unit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), bigEndian);
        } else {
            AppendUtf16Unit(out, cp, bigEndian);
        }
    }
    return out;
}

char Windows1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::string EncodeWindows1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    char32_t cp;
    for (std::size_t pos = 0; pos < text.size();) {
        if (!NextUtf8(text, pos, cp)) cp = '?', ++pos;
        out += Windows1252Byte(cp);
    }
    return out;
}

}  // namespace

std::optional<DecodedText> DecodeFileText(const std::string& bytes) {
    if (StartsWith(bytes, "\xFF\xFE")) return DecodeUtf16(bytes, false);
    if (StartsWith(bytes, "\xFE\xFF")) return DecodeUtf16(bytes, true);
    // No 8-bit INI text holds a NUL; UTF-16 without its mark is full of them.
    if (bytes.find('\0') != std::string::npos) return std::nullopt;
    bool mark = StartsWith(bytes, kUtf8Mark);
    std::size_t from = mark ? kUtf8Mark.size() : 0;
    if (IsValidUtf8(bytes, from)) {
        return DecodedText{{TextForm::Utf8, mark, ""}, bytes.substr(from)};
    }
    return DecodedText{{TextForm::Windows1252, mark, ""}, DecodeWindows1252(bytes, from)};
}

std::string EncodeFileText(const std::string& text, FileEncoding encoding) {
    switch (encoding.form) {
        case TextForm::Utf16Le:
            return EncodeUtf16(text, false) + encoding.trailingByte;
        case TextForm::Utf16Be:
            return EncodeUtf16(text, true) + encoding.trailingByte;
        case TextForm::Windows1252:
            return (encoding.byteOrderMark ? kUtf8Mark : "") + EncodeWindows1252(text);
        case TextForm::Utf8:
            break;
    }
    return (encoding.byteOrderMark ? kUtf8Mark : "") + text;
}

}  // namespace pulvik
