/*
 * Asks Windows for a drive's total bytes and the free bytes its caller may use, each clamped into
 * int64.
 */
#include "platform/windows/DiskSpace.h"

#include <limits>

#include "platform/windows/DriveRoot.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsHeaders.h"

namespace pulvik {

namespace {

std::int64_t Clamped(ULONGLONG count) {
    constexpr auto kMax = static_cast<ULONGLONG>(std::numeric_limits<std::int64_t>::max());
    // A ULONGLONG count above the int64 maximum becomes that maximum rather than turning negative.
    return static_cast<std::int64_t>(count > kMax ? kMax : count);
}

}  // namespace

DiskSpace QueryDiskSpace(const std::string& drive) {
    // A drive without a medium fails at once instead of asking the user.
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, nullptr);
    const std::wstring root = WideFromUtf8(DriveRoot(drive));
    ULARGE_INTEGER freeToCaller{}, total{};
    // The third output, free bytes for all users, is not asked for; a failed call returns a
    // default DiskSpace.
    if (!GetDiskFreeSpaceExW(root.empty() ? nullptr : root.c_str(), &freeToCaller, &total,
                             nullptr)) {
        return {};
    }
    return {Clamped(total.QuadPart), Clamped(freeToCaller.QuadPart)};
}

}  // namespace pulvik
