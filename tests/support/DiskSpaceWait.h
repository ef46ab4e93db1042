// For tests of the real backends: asks for a drive's space and waits until
// the answer is in (or the drive counts as unreadable), ten seconds at most.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "platform/Platform.h"

namespace pulvik::test {

inline DiskSpaceAnswer AskDiskSpaceAndWait(Platform& platform, const std::string& drive) {
    platform.RequestDiskSpace(drive);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    DiskSpaceAnswer answer = platform.DiskSpaceNow(drive);
    while (answer.pending && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        answer = platform.DiskSpaceNow(drive);
    }
    return answer;
}

}  // namespace pulvik::test
