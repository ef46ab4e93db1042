// Splitting text into lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace pulvik {

// Takes the first line off rest and gives it without its "\n"; a "\r"
// before it stays. The files of /proc and /etc end their lines so.
std::string_view TakeLine(std::string_view& rest);

// One line of a text whose lines may end in CRLF, LF or a CR alone (old Mac
// files): [begin, contentEnd) is the line without its ending, next is where
// the following line starts.
struct LineSpan {
    std::size_t begin, contentEnd, next;
};
LineSpan LineAt(std::string_view text, std::size_t begin);

// The first line ending of the text ("\r\n", "\n" or "\r"); empty when it
// has none.
std::string_view FirstLineEnding(std::string_view text);

bool HasLineBreak(std::string_view text);

}  // namespace pulvik
