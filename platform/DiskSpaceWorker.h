// The drive-space answers both backends give: each backend's own query
// (statvfs, GetDiskFreeSpaceExW) run on a background worker with the
// 250 ms deadline after which a drive counts as unreadable.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "platform/BackgroundQuery.h"
#include "platform/Platform.h"

namespace pulvik {

class DiskSpaceWorker {
  public:
    explicit DiskSpaceWorker(std::function<DiskSpace(const std::string& drive)> query)
        : query_(std::move(query), std::chrono::milliseconds(250)) {}

    void Request(const std::string& drive) { query_.Request(drive); }

    DiskSpaceAnswer Now(const std::string& drive) const {
        auto standing = query_.Now(drive);
        DiskSpaceAnswer answer;
        answer.pending = standing.pending;
        if (standing.answer) answer.space = *standing.answer;
        return answer;
    }

    void SetListener(std::function<void()> listener) { query_.SetListener(std::move(listener)); }

  private:
    BackgroundQuery<DiskSpace> query_;
};

}  // namespace pulvik
