// The text of the failure box: a full stop is added when the message is not
// empty and its last character comes after "." in the character table.
#pragma once

#include <string>

namespace pulvik {

std::string FailureBoxText(const std::string& message);

}  // namespace pulvik
