// Which file systems the drive list shows, decided by type and place alone: asking a
// mount for its size while listing could hang on a dead network mount.
#pragma once

#include <string_view>

namespace pulvik {

// False for kernel pseudo file systems that hold no blocks and for
// read-only package images (squashfs); true for disks, tmpfs, network
// and FUSE file systems and anything unknown.
bool IsListedFileSystem(std::string_view type);

// The system's own mounts: on or under /dev, /proc, /sys and /run, but not
// the removable media under /run/media/.
bool IsSystemMountPoint(std::string_view mountPoint);

// File systems whose source names a server rather than a local device.
bool IsNetworkFileSystem(std::string_view type);

}  // namespace pulvik
