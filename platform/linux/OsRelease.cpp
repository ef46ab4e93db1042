#include "platform/linux/OsRelease.h"

#include <map>

#include "text/Ascii.h"
#include "text/Lines.h"

namespace pulvik {

namespace {

// Everything after a backslash or inside quotes is taken as the shell would
// (one value per line); an unterminated quote simply ends at the line's end.
std::string UnquoteValue(std::string_view raw) {
    std::string value;
    char quote = '\0';
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (quote == '\'') {
            if (c == '\'') {
                quote = '\0';
            } else {
                value += c;
            }
        } else if (quote == '"') {
            if (c == '"') {
                quote = '\0';
            } else if (c == '\\' && i + 1 < raw.size() &&
                       std::string_view("\"\\$`").find(raw[i + 1]) != std::string_view::npos) {
                value += raw[++i];
            } else {
                value += c;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\\' && i + 1 < raw.size()) {
            value += raw[++i];
        } else {
            value += c;
        }
    }
    return value;
}

// Blanks within a line, and the CR of a line ended with CRLF.
constexpr std::string_view kLineBlanks = " \t\r";

// Later assignments win, as when the shell sources the file.
std::map<std::string, std::string, std::less<>> ReadAssignments(std::string_view text) {
    std::map<std::string, std::string, std::less<>> values;
    while (!text.empty()) {
        const std::string_view line = Trim(TakeLine(text), kLineBlanks);
        const auto equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        values[std::string(line.substr(0, equals))] = UnquoteValue(line.substr(equals + 1));
    }
    return values;
}

std::string ValueOf(const std::map<std::string, std::string, std::less<>>& values,
                    std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : std::string(Trim(found->second, kLineBlanks));
}

}  // namespace

std::string OsReleaseName(std::string_view text) {
    const auto values = ReadAssignments(text);
    const std::string name = ValueOf(values, "NAME");
    if (name.empty()) {
        return ValueOf(values, "PRETTY_NAME");
    }
    const std::string version = ValueOf(values, "VERSION_ID");
    return version.empty() ? name : name + " " + version;
}

}  // namespace pulvik
