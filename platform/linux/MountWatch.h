// Tells when mounts have come or gone: the kernel flags an open
// /proc/self/mountinfo with POLLPRI/POLLERR after each change of the mount
// table.
#pragma once

#include <string>

namespace pulvik {

class MountWatch {
  public:
    explicit MountWatch(const std::string& path = "/proc/self/mountinfo");
    ~MountWatch();
    MountWatch(const MountWatch&) = delete;
    MountWatch& operator=(const MountWatch&) = delete;

    // True once after the mount table has changed since the last call.
    // Never blocks; false when the file could not be opened.
    bool Changed();

  private:
    int fd_ = -1;
};

}  // namespace pulvik
