// Stepping through UTF-8 text: where characters start, where a text may be
// cut, and reading and writing code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pulvik {

// A byte that continues a character (10xxxxxx) rather than starting one.
constexpr bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length its first byte announces for a character: 1 for ASCII and for
// a byte that starts none, else 2 to 4. The bytes after it are not checked.
std::size_t Utf8SequenceLength(char lead);

// Where the character after the one at pos starts: past pos and any
// continuation bytes behind it.
std::size_t NextUtf8Boundary(std::string_view text, std::size_t pos);

// The longest length of at most max bytes that ends on a character
// boundary.
std::size_t Utf8CutLength(std::string_view text, std::size_t max);

// True when text is exactly one character as its first byte announces it
// (so a two-byte no-break space counts as one).
bool IsOneUtf8Character(std::string_view text);

// Reads one valid character at pos and moves past it: no overlong forms,
// nothing above U+10FFFF, no stray continuation byte, and surrogates only
// where allowSurrogates says so (the three-byte form a lone UTF-16 unit may
// take). False, with pos unchanged, at anything else.
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& codePoint,
                bool allowSurrogates = false);

// True when every character from pos on is valid in the sense above, with
// no surrogates.
bool IsValidUtf8(std::string_view text, std::size_t from = 0);

// Appends the code point's UTF-8 form (surrogates too, in three bytes).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace pulvik
