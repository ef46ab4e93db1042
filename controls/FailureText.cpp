#include "controls/FailureText.h"

#include "format/Exception.h"

namespace pulvik {

std::string FailureBoxText(const std::string& message) {
    if (message.empty()) return message;
    std::string shown;
    shown.reserve(message.size() + 1);
    for (char c : message) {
        if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    // The message's own last byte decides, compared unsigned so that a UTF-8
    // letter at the end counts too; a NUL there adds no full stop.
    unsigned char last = static_cast<unsigned char>(message.back());
    if (last > '.') shown += '.';
    return shown;
}

std::string FailureBoxText(const std::exception& failure) {
    if (const auto* ours = dynamic_cast<const Exception*>(&failure)) {
        return FailureBoxText(ours->Message());
    }
    return FailureBoxText(std::string(failure.what()));
}

}  // namespace pulvik
