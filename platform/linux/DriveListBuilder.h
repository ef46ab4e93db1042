// The drive list made from the mount table: what df shows by default, one
// item per file system.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/linux/DiskLabels.h"
#include "platform/linux/MountInfo.h"

namespace pulvik {

// Mounts hidden under a later mount on the same point, pseudo file systems
// and package images are left out; of the mounts of one device the one
// with the shortest mount point stays. Items are sorted by mount point and
// read "/home [data]": the label, else the device's base name, or for a
// network file system its source. The working directory selects the item
// of the file system that holds it, else "/", else none.
DriveList BuildDriveList(const std::vector<MountInfoEntry>& mounts, const DiskLabels& labels,
                         std::string_view workingDirectory);

}  // namespace pulvik
