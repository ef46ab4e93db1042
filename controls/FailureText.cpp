#include "controls/FailureText.h"

namespace pulvik {

std::string FailureBoxText(const std::string& message) {
    if (message.empty()) return message;
    // Compared as an unsigned byte, so a UTF-8 letter at the end counts too.
    unsigned char last = static_cast<unsigned char>(message.back());
    return last > '.' ? message + "." : message;
}

}  // namespace pulvik
