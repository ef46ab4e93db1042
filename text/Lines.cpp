#include "text/Lines.h"

namespace pulvik {

std::string_view TakeLine(std::string_view& rest) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

LineSpan LineAt(std::string_view text, std::size_t begin) {
    // A plain loop: find_first_of with a set of two searches the set for
    // every character, and this runs for every line of every tick's files.
    std::size_t end = begin;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    if (end == text.size()) return {begin, end, end};
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {begin, end, end + (crLf ? 2 : 1)};
}

std::string_view FirstLineEnding(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) return {};
    if (text[end] == '\n') return "\n";
    return text.compare(end, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace pulvik
