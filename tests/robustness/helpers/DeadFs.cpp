// A file system that mounts and shows an empty root, but never answers a
// question about its size: a dead drive, for tests of the disk query's
// deadline. Usage: robustness_deadfs -f <mount point>
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int GetAttr(const char* path, struct stat* info, fuse_file_info*) {
    if (std::strcmp(path, "/") != 0) return -ENOENT;
    std::memset(info, 0, sizeof *info);
    info->st_mode = S_IFDIR | 0755;
    info->st_nlink = 2;
    return 0;
}

// Hangs the asking thread until the file system is killed.
int StatFs(const char*, struct statvfs*) {
    for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
    fuse_operations operations{};
    operations.getattr = GetAttr;
    operations.statfs = StatFs;
    return fuse_main(argc, argv, &operations, nullptr);
}
