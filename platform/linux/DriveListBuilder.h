// The drive list made from the mount table: what df shows by default, one
// item per file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/linux/DiskLabels.h"
#include "platform/linux/MountInfo.h"

namespace pulvik {

// The file system of "/" as stat() sees it, for where the mount table does
// not show it: a chroot's table holds only the mounts inside it.
struct RootFileSystem {
    DeviceNumber device;
    std::string deviceName;  // "vda1"; empty where the device has no node
};

// Mounts hidden under a later mount on the same point, pseudo file systems
// and package images are left out; of the mounts of one device the one
// with the shortest mount point stays. Items are sorted by mount point and
// read "/home [data]": the label, else the device's base name, or for a
// network file system its source. Where no mount shows "/", root stands in
// for it. The working directory selects the item of the file system that
// holds it, else "/", else none.
DriveList BuildDriveList(const std::vector<MountInfoEntry>& mounts, const DiskLabels& labels,
                         std::string_view workingDirectory,
                         const std::optional<RootFileSystem>& root = std::nullopt);

// The root file system's device and its name under /sys/dev/block; none
// where "/" cannot be asked.
std::optional<RootFileSystem> ReadRootFileSystem();

}  // namespace pulvik
