// Conversions between the program's UTF-8 texts and the UTF-16 texts of
// Windows' wide ("W") calls, and the path form that lifts the 260-character
// limit.
#pragma once

#include <string>

namespace pulvik {

// Invalid UTF-8 or UTF-16 becomes U+FFFD rather than failing the call.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// The path as a wide text the file calls take at any length: short paths
// as they are, long ones made absolute and given the "\\?\" prefix (which
// turns off the 260-character limit and the path parsing it needs).
std::wstring WidePath(const std::string& path);

}  // namespace pulvik
