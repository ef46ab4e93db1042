#include "settings/IniText.h"

#include <string_view>

#include "text/Ascii.h"
#include "text/Lines.h"
#include "text/Utf8.h"

namespace pulvik {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& text, std::size_t begin, std::size_t end) {
    return std::string(pulvik::Trim(std::string_view(text).substr(begin, end - begin)));
}

using Line = LineSpan;

// Position of c in the line's content, searching no further.
std::size_t FindInLine(const std::string& text, const Line& line, char c) {
    std::size_t at =
        std::string_view(text).substr(line.begin, line.contentEnd - line.begin).find(c);
    return at == std::string_view::npos ? std::string::npos : line.begin + at;
}

// Where the key stands, or where it would go.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    std::size_t insertAt = 0;    // after the section's last key line
    Line keyLine{0, 0, 0};       // the key's line, when found
    std::size_t valueBegin = 0;  // just past the "="
};

// Runs for each value of each language tick: it looks at the text through
// views and makes no copies.
KeyPlace FindKeyPlace(const std::string& text, const std::string& section, const std::string& key) {
    KeyPlace place;
    const std::string_view all(text);
    const std::string_view wantedSection = pulvik::Trim(section);
    const std::string_view wantedKey = pulvik::Trim(key);
    for (std::size_t pos = 0; pos < text.size();) {
        Line line = LineAt(text, pos);
        pos = line.next;
        const std::string_view content =
            pulvik::Trim(all.substr(line.begin, line.contentEnd - line.begin));
        if (content.empty() || content[0] == ';' || content[0] == '#') continue;
        if (content.front() == '[' && content.back() == ']' && content.size() >= 2) {
            if (place.sectionFound) break;  // the first such section has ended
            place.sectionFound = EqualIgnoringAsciiCase(
                pulvik::Trim(content.substr(1, content.size() - 2)), wantedSection);
            place.insertAt = line.next;
            continue;
        }
        if (!place.sectionFound) continue;
        std::size_t equals = FindInLine(text, line, '=');
        if (equals == std::string::npos) continue;
        place.insertAt = line.next;
        if (EqualIgnoringAsciiCase(pulvik::Trim(all.substr(line.begin, equals - line.begin)),
                                   wantedKey)) {
            place.keyFound = true;
            place.keyLine = line;
            place.valueBegin = equals + 1;
            break;
        }
    }
    return place;
}

std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The value as it must stand in the file to read back unchanged: quoted
// when blanks around it or a pair of quotes around it would be removed.
std::string StoredForm(const std::string& value) {
    if (value.empty()) return value;
    bool blankAround = IsBlank(value.front()) || IsBlank(value.back());
    bool quotedAlready = Unquote(value).size() != value.size();
    return blankAround || quotedAlready ? '"' + value + '"' : value;
}

bool CanStore(const std::string& section, const std::string& key, const std::string& value) {
    std::string name = Trim(key, 0, key.size());
    if (name.empty() || name[0] == ';' || name[0] == '#' || name[0] == '[') return false;
    if (name.find('=') != std::string::npos) return false;
    return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value);
}

// The text's first line ending, which new lines follow; LF when it has none.
std::string LineEndingOf(const std::string& text) {
    const std::string_view ending = FirstLineEnding(text);
    return ending.empty() ? "\n" : std::string(ending);
}

// Inserts whole lines at pos, first ending the line before it where the
// text stops without a line ending. A CR ending a text whose lines end
// otherwise is taken as a CRLF cut short, and gets its LF.
std::string InsertLines(const std::string& text, std::size_t pos, const std::string& lines) {
    std::string ending;
    if (pos == text.size() && !text.empty()) {
        std::string eol = LineEndingOf(text);
        if (text.back() == '\r' && eol != "\r") {
            ending = "\n";
        } else if (text.back() != '\r' && text.back() != '\n') {
            ending = eol;
        }
    }
    return text.substr(0, pos) + ending + lines + text.substr(pos);
}

}  // namespace

std::optional<std::string> FindIniValue(const std::string& text, const std::string& section,
                                        const std::string& key) {
    KeyPlace place = FindKeyPlace(text, section, key);
    if (!place.keyFound) return std::nullopt;
    std::string value = Trim(text, place.valueBegin, place.keyLine.contentEnd);
    value = Unquote(value);
    value.resize(Utf8CutLength(value, kMaxIniValueBytes));
    return value;
}

std::optional<std::string> SetIniValue(const std::string& text, const std::string& section,
                                       const std::string& key, const std::string& value) {
    if (!CanStore(section, key, value)) return std::nullopt;
    KeyPlace place = FindKeyPlace(text, section, key);
    std::string eol = LineEndingOf(text);
    std::string keyLine = Trim(key, 0, key.size()) + "=" + StoredForm(value);
    if (place.keyFound) {
        // Keep the line's own spelling of the key and the blanks after "=".
        std::size_t valueStart = place.valueBegin;
        while (valueStart < place.keyLine.contentEnd && IsBlank(text[valueStart])) ++valueStart;
        return text.substr(0, valueStart) + StoredForm(value) +
               text.substr(place.keyLine.contentEnd);
    }
    if (place.sectionFound) return InsertLines(text, place.insertAt, keyLine + eol);
    std::string header = "[" + Trim(section, 0, section.size()) + "]";
    return InsertLines(text, text.size(), header + eol + keyLine + eol);
}

}  // namespace pulvik
