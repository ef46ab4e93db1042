// ASCII helpers for names, numbers and blanks in otherwise UTF-8 text; no
// byte of a multi-byte character is ever taken for one of these.
#pragma once

#include <string_view>

namespace pulvik {

// Blanks within a line: space and tab.
constexpr std::string_view kBlanks = " \t";

// The text without the given characters at either end (or only at the
// start or the end).
std::string_view Trim(std::string_view text, std::string_view characters = kBlanks);
std::string_view TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kBlanks);

// 0 to 15 for "0"-"9", "a"-"f" and "A"-"F"; -1 for anything else.
int HexDigitValue(char c);

// "A"-"Z" made lower case; every other byte as it is.
char AsciiLower(char c);

// Equal where only the case of ASCII letters differs.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace pulvik
