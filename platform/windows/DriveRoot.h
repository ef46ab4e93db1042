// The root directory the drive calls take for a drive as the list names it.
#pragma once

#include <string>

namespace pulvik {

// "C:" gives "C:\"; a root already ending in "\" or "/" stays; the empty
// text stays empty (the calls then take the current directory's volume).
std::string DriveRoot(const std::string& drive);

}  // namespace pulvik
