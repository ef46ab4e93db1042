#include "settings/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/Utf16.h"
#include "text/Utf8.h"

namespace pulvik {
namespace {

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

std::string DecodeWindows1252(const std::string& bytes, std::size_t from) {
    std::string out;
    out.reserve(bytes.size() - from + bytes.size() / 4);
    for (std::size_t i = from; i < bytes.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kWindows1252High[b - 0x80] : b);
    }
    return out;
}

// The file's bytes from the mark on as UTF-16 units; an odd last byte is
// left out.
std::u16string Utf16Units(const std::string& bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    }
    return units;
}

// A lone surrogate unit keeps its value, written in UTF-8's three-byte form,
// so that encoding gives the unit back.
DecodedText DecodeUtf16File(const std::string& bytes, bool bigEndian) {
    const std::u16string units = Utf16Units(bytes, bigEndian);
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < units.size();) AppendUtf8(out, DecodeUtf16(units, pos));
    const std::size_t end = 2 + units.size() * 2;
    TextForm form = bigEndian ? TextForm::Utf16Be : TextForm::Utf16Le;
    return {{form, true, bytes.substr(std::min(end, bytes.size()))}, out};
}

std::string EncodeUtf16File(const std::string& text, bool bigEndian) {
    std::u16string units;
    units.reserve(text.size());
    char32_t cp;
    for (std::size_t pos = 0; pos < text.size();) {
        if (!DecodeUtf8(text, pos, cp, true)) cp = kReplacementCharacter, ++pos;
        AppendUtf16(units, cp);
    }
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    out.reserve(2 + units.size() * 2);
    for (char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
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
        if (!DecodeUtf8(text, pos, cp)) cp = '?', ++pos;
        out += Windows1252Byte(cp);
    }
    return out;
}

}  // namespace

std::optional<DecodedText> DecodeFileText(const std::string& bytes) {
    if (StartsWith(bytes, "\xFF\xFE")) return DecodeUtf16File(bytes, false);
    if (StartsWith(bytes, "\xFE\xFF")) return DecodeUtf16File(bytes, true);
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
            return EncodeUtf16File(text, false) + encoding.trailingByte;
        case TextForm::Utf16Be:
            return EncodeUtf16File(text, true) + encoding.trailingByte;
        case TextForm::Windows1252:
            return (encoding.byteOrderMark ? kUtf8Mark : "") + EncodeWindows1252(text);
        case TextForm::Utf8:
            break;
    }
    return (encoding.byteOrderMark ? kUtf8Mark : "") + text;
}

}  // namespace pulvik
