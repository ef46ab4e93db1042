/*
 * Reads a mount point's size and user-available space from statvfs, each as a fragment count times
 * the fragment size, capped at the largest int64.
 */
#include "platform/linux/DiskSpace.h"

#include <sys/statvfs.h>

#include <limits>

namespace pulvik {

namespace {

std::int64_t ClampedProduct(std::uint64_t count, std::uint64_t unit) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // Compares against max / unit before multiplying, so the product cannot wrap; a unit of zero
    // gives 0.
    if (unit != 0 && count > kMax / unit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(count * unit);
}

}  // namespace

DiskSpace QueryDiskSpace(const std::string& mountPoint) {
    struct statvfs facts {};
    if (statvfs(mountPoint.c_str(), &facts) != 0) {
        return {};
    }
    return {ClampedProduct(facts.f_blocks, facts.f_frsize),
            ClampedProduct(facts.f_bavail, facts.f_frsize)};
}

}  // namespace pulvik
