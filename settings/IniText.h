// The INI rules, on text already decoded to UTF-8. Reading and writing share
// them: a section header is "[name]" on its own line; section and key names
// match without regard to ASCII case, blanks around them ignored; a line
// whose first non-blank is ";" or "#" is a comment; a line without "=" is no
// key; the value is everything after the first "=", blanks around it and
// one pair of matching quotes around it removed, ";" included. Only the
// first of repeated sections, and the first of repeated keys, counts. A
// line ends at a CRLF, an LF or a CR alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace pulvik {

// Longest value a read gives, in bytes; longer ones are cut, never inside a
// UTF-8 character.
constexpr std::size_t kMaxIniValueBytes = 2047;

// The key's value; nothing when the section or key is missing, the empty
// text when the key is present with no value.
std::optional<std::string> FindIniValue(const std::string& text, const std::string& section,
                                        const std::string& key);

// The text with the key set to the value. Only the key's line changes; a
// new key goes after the last key line of its section, a new section at the
// end of the text. New lines take the text's first line ending (CRLF, LF
// or CR; LF when it has none) and always end with one. Nothing when the
// names or value cannot be stored so that they read back the same (a line
// break anywhere, "=" in the key, a key that is empty or would read as a
// comment or header).
std::optional<std::string> SetIniValue(const std::string& text, const std::string& section,
                                       const std::string& key, const std::string& value);

}  // namespace pulvik
