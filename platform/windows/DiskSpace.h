// The size of a drive and the space its user may fill.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace pulvik {

// GetDiskFreeSpaceExW on the drive's root ("C:" asks "C:\"); an empty drive
// asks for the current directory's volume. May hang on a dead network drive.
DiskSpace QueryDiskSpace(const std::string& drive);

}  // namespace pulvik
