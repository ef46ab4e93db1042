// Whether the program has a display to open its windows on, asked before
// the application object is made, so that a missing one ends the program
// with a plain message rather than the toolkit's abort.
#pragma once

#include <string>

namespace pulvik {

// True when a display can be opened; may pick the toolkit's backend for it
// (the arguments are read, not changed). Else false, with a one-line
// message for standard error in message.
bool PrepareDisplay(int argc, const char* const* argv, std::string& message);

}  // namespace pulvik
