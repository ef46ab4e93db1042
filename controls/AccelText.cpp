#include "controls/AccelText.h"

#include <algorithm>

namespace pulvik {
namespace {

// Length of the UTF-8 sequence that starts with this byte.
int Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

AccelText ParseAccelText(const std::string& caption) {
    AccelText result;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            result.shown += caption[i];
            continue;
        }
        if (i + 1 >= caption.size()) break;  // a trailing "&" shows nothing
        if (caption[i + 1] == '&') {
            result.shown += '&';
            ++i;
            continue;
        }
        // The last marked character wins, as each "&" marks anew.
        // A letter cut off at the end is marked only as far as it goes.
        int size = std::min(Utf8Length(static_cast<unsigned char>(caption[i + 1])),
                            static_cast<int>(caption.size() - (i + 1)));
        result.underlined = static_cast<int>(result.shown.size());
        result.underlinedSize = size;
        result.shown += caption.substr(i + 1, size);
        i += size;
    }
    return result;
}

std::string PlainAccelText(const std::string& text) {
    std::string plain;
    for (char c : text) {
        plain += c;
        if (c == '&') plain += '&';
    }
    return plain;
}

}  // namespace pulvik
