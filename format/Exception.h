// Failures raised by the program's own steps. Each carries the message that
// the failure box shows.
#pragma once

#include <stdexcept>
#include <string>

namespace pulvik {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), message_(message) {}

    // The whole message; what() stops at a NUL inside it.
    const std::string& Message() const { return message_; }

  private:
    std::string message_;
};

// A text that is not an integer.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace pulvik
