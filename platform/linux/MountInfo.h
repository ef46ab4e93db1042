// The mounted file systems as /proc/self/mountinfo lists them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pulvik {

// Room for thousands of mounts (a busy container host), bounded all the same.
constexpr std::size_t kMaxMountInfoBytes = 16 * 1024 * 1024;

// A device number as the kernel gives it, "major:minor".
struct DeviceNumber {
    unsigned major = 0;
    unsigned minor = 0;

    bool operator==(const DeviceNumber& other) const {
        return major == other.major && minor == other.minor;
    }
    bool operator<(const DeviceNumber& other) const {
        return major != other.major ? major < other.major : minor < other.minor;
    }
};

// One line of mountinfo, texts unescaped.
struct MountInfoEntry {
    DeviceNumber device;
    std::string root;        // the directory of the file system mounted here
    std::string mountPoint;  // where it is mounted
    std::string fileSystemType;
    std::string source;  // "/dev/vda1", "server:/export", "tmpfs"
};

// The entries in the file's order (later mounts after earlier ones).
// Lines that do not have the expected fields are left out.
std::vector<MountInfoEntry> ParseMountInfo(std::string_view text);

// Undoes the kernel's octal escapes ("\040" is a blank).
std::string UnescapeMountField(std::string_view field);

}  // namespace pulvik
