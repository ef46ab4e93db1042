// File-system labels of block devices, as udev lists them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/linux/MountInfo.h"

namespace pulvik {

using DiskLabels = std::map<DeviceNumber, std::string>;

// A link name of /dev/disk/by-label back to the label: udev writes blanks,
// slashes and other awkward bytes as "\xNN". A NUL comes back as the two
// characters "\0", never as a NUL byte.
std::string DecodeLabelName(std::string_view name);

// The label of each block device that has one, by device number. Empty
// where the folder is missing.
DiskLabels ReadDiskLabels(const std::string& folder = "/dev/disk/by-label");

}  // namespace pulvik
