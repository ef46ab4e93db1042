#include "platform/linux/MountWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/MountInfo.h"
#include "platform/linux/ProcText.h"

namespace pulvik {

MountWatch::MountWatch(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

MountWatch::~MountWatch() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool MountWatch::Changed() {
    if (fd_ < 0) {
        return false;
    }
    pollfd watched{fd_, POLLPRI, 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, 0);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0 || (watched.revents & (POLLPRI | POLLERR)) == 0) {
        return false;
    }
    // Read the table through as well, so that no kernel keeps reporting a
    // change already seen.
    ReadProcText(fd_, kMaxMountInfoBytes);
    return true;
}

}  // namespace pulvik
