// The size of a mounted file system and the space its users may fill.
#pragma once

#include <cstdint>
#include <string>

namespace pulvik {

// -1 each when the query fails.
struct DiskSpace {
    std::int64_t size = -1;
    std::int64_t free = -1;
};

// statvfs of a mount point: all blocks, and the blocks available to
// unprivileged users, in bytes. May hang on a dead network mount.
DiskSpace QueryDiskSpace(const std::string& mountPoint);

}  // namespace pulvik
