// The size of a drive and the space its user may fill.
#pragma once

#include <cstdint>
#include <string>

namespace pulvik {

// -1 each when the query fails.
struct DiskSpace {
    std::int64_t size = -1;
    std::int64_t free = -1;
};

// GetDiskFreeSpaceExW on the drive's root ("C:" asks "C:\"); an empty drive
// asks for the current directory's volume. May hang on a dead network drive.
DiskSpace QueryDiskSpace(const std::string& drive);

}  // namespace pulvik
