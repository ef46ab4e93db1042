#include "controls/AccelText.h"

#include <algorithm>

#include "text/Utf8.h"

namespace pulvik {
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
        int size = std::min(static_cast<int>(Utf8SequenceLength(caption[i + 1])),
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
