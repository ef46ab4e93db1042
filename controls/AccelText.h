// Captions with access keys: a single "&" is not shown and marks the next
// character (underlined), "&&" shows one "&".
#pragma once

#include <string>

namespace pulvik {

struct AccelText {
    std::string shown;       // the caption as shown, in UTF-8
    int underlined = -1;     // byte offset of the marked character in shown; -1 for none
    int underlinedSize = 0;  // its length in bytes
};

AccelText ParseAccelText(const std::string& caption);

// A text to show as it stands where "&" would mark an access key (a menu
// item's unit): every "&" doubled.
std::string PlainAccelText(const std::string& text);

}  // namespace pulvik
