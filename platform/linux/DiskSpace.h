// The size of a mounted file system and the space its users may fill.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace pulvik {

// statvfs of a mount point: all blocks, and the blocks available to
// unprivileged users, in bytes. May hang on a dead network mount.
DiskSpace QueryDiskSpace(const std::string& mountPoint);

}  // namespace pulvik
