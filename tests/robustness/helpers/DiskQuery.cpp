// Asks the size of a file system once and returns from main, whether the
// query answered or still hangs: the program's end must not wait for it.
// Usage: robustness_disk_query <mount point>
#include <cstdio>

#include "platform/linux/LinuxPlatform.h"

// A leak check at exit would stop every thread first and so wait on the
// hung one; what is measured here is the program's own way out.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    pulvik::LinuxPlatform platform;
    platform.RequestDiskSpace(argv[1]);
    std::printf("%s\n", platform.DiskSpaceNow(argv[1]).pending ? "pending" : "answered");
    return 0;
}
