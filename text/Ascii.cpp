/*
 * Byte-level ASCII helpers: trimming returns subviews of the caller's text without copying, and
 * case folding and hex reading change or accept only ASCII bytes, so UTF-8 bytes at or above 0x80
 * pass through untouched.
 */
#include "text/Ascii.h"

namespace pulvik {

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    // A text made only of the given characters, or an empty one, trims to an empty view.
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    const auto last = text.find_last_not_of(characters);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    // Trimming the start first leaves TrimEnd a view that is empty or starts with a kept byte.
    return TrimEnd(TrimStart(text, characters), characters);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Folding never changes a byte count, so texts of different lengths can never match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace pulvik
