// The system's own name from an os-release file.
#pragma once

#include <string>
#include <string_view>

namespace pulvik {

// NAME, a blank and VERSION_ID of an os-release file's text; NAME alone
// without VERSION_ID; PRETTY_NAME where NAME is missing. Values may be
// quoted shell-style. Empty when the text names no system.
std::string OsReleaseName(std::string_view text);

}  // namespace pulvik
