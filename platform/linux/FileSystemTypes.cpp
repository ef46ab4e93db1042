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

}  // namespace

bool IsListedFileSystem(std::string_view type) {
    return !Contains(kUnlistedTypes, type);
}

bool IsNetworkFileSystem(std::string_view type) {
    return Contains(kNetworkTypes, type);
}

}  // namespace pulvik
