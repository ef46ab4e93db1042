#include "platform/linux/FileSystemTypes.h"

#include <algorithm>
#include <iterator>

namespace pulvik {

namespace {

// Kernel pseudo file systems without blocks (df leaves them out too), and
// squashfs: the read-only images that snaps and live systems mount by the
// dozen, always full.
constexpr std::string_view kUnlistedTypes[] = {
    "anon_inodefs", "autofs",    "binder",          "binderfs",   "binfmt_misc", "bpf",
    "cgroup",       "cgroup2",   "configfs",        "cpuset",     "debugfs",     "devfs",
    "devpts",       "efivarfs",  "fuse.gvfsd-fuse", "fuse.lxcfs", "fuse.portal", "fuse.snapfuse",
    "fusectl",      "hugetlbfs", "mqueue",          "nfsd",       "nsfs",        "pipefs",
    "proc",         "pstore",    "ramfs",           "rpc_pipefs", "securityfs",  "selinuxfs",
    "sockfs",       "squashfs",  "sysfs",           "tracefs",
};

constexpr std::string_view kNetworkTypes[] = {
    "9p",         "afs",       "ceph",  "cifs", "fuse.glusterfs", "fuse.rclone", "fuse.s3fs",
    "fuse.sshfs", "glusterfs", "ncpfs", "nfs",  "nfs4",           "smb3",        "smbfs",
};

template <std::size_t N>
bool Contains(const std::string_view (&types)[N], std::string_view type) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// The path is the folder itself or lies under it.
bool IsAtOrUnder(std::string_view path, std::string_view folder) {
    return path.substr(0, folder.size()) == folder &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

bool IsSystemMountPoint(std::string_view mountPoint) {
    if (IsAtOrUnder(mountPoint, "/run/media") && mountPoint.size() > 10) {
        return false;
    }
    for (std::string_view folder : {"/dev", "/proc", "/sys", "/run"}) {
        if (IsAtOrUnder(mountPoint, folder)) {
            return true;
        }
    }
    return false;
}

bool IsListedFileSystem(std::string_view type) {
    return !Contains(kUnlistedTypes, type);
}

bool IsNetworkFileSystem(std::string_view type) {
    return Contains(kNetworkTypes, type);
}

}  // namespace pulvik
