// The text of the failure box: a full stop is added when the message is not
// empty and its last character comes after "." in the character table. A NUL
// shows as "\0", since the box would end its text there.
#pragma once

#include <exception>
#include <string>

namespace pulvik {

std::string FailureBoxText(const std::string& message);

// The box's text for a failure: the whole message of one of ours, what()
// of any other.
std::string FailureBoxText(const std::exception& failure);

}  // namespace pulvik
