// The platform on Windows: the system's own clocks, version record,
// priorities, memory status, drive letters and wide-character file calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/DeadlineQuery.h"
#include "platform/DiskSpaceWorker.h"
#include "platform/Platform.h"
#include "platform/windows/DiskSpace.h"
#include "platform/windows/WindowsHeaders.h"

namespace pulvik {

// Answers each Platform call with Windows calls. Between calls it keeps only the drive mask last
// seen, the counter frequency and two helpers for drive queries.
class WindowsPlatform : public Platform {
  public:
    WindowsPlatform();

    std::uint64_t TickCount() override;
    std::int64_t UnixMilliseconds() override;
    LocalDateTime LocalTimeAt(std::int64_t unixMs) override;
    std::uint64_t MonotonicNanoseconds() override;
    void Sleep(unsigned milliseconds) override;

    OsIdentity Identity() override;

    bool IdFlagToggles() override;
    std::uint64_t ReadTimeStampCounter() override;
    int ProcessPriority() override;
    void SetProcessPriority(int priority) override;
    int ThreadPriority() override;
    void SetThreadPriority(int priority) override;
    int NormalProcessPriority() override;
    int NormalThreadPriority() override;

    MemoryCounts Memory() override;

    DriveList Drives() override;
    bool DrivesChanged() override;
    void RequestDiskSpace(const std::string& drive) override;
    DiskSpaceAnswer DiskSpaceNow(const std::string& drive) override;
    void SetDiskSpaceListener(std::function<void()> listener) override;

    std::string ProgramPath() override;
    std::string ProgramDirectory() override;
    std::string JoinPath(const std::string& folder, const std::string& name) override;
    std::string UserConfigDirectory() override;
    std::string UserDataDirectory() override;
    std::string InstallPrefix() override;
    bool IsDirectory(const std::string& path) override;
    bool MayWrite(const std::string& path) override;
    bool MakeDirectories(const std::string& path) override;
    std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override;
    bool EditFile(const std::string& path, std::size_t maxBytes, const FileChange& change) override;

  private:
    // The drive's label, or nothing when the drive has none or the query gives no answer.
    std::optional<std::string> VolumeLabel(const std::string& drive);

    // The logical-drive bitmask from construction or from the last DrivesChanged call, one bit per
    // drive letter.
    DWORD lastDriveMask_;
    // Performance-counter counts per second, read once; it is 1 when the system reports none, so
    // it is never zero.
    std::uint64_t performanceFrequency_;
    // Answers disk-space requests through QueryDiskSpace; Request, Now and the listener all go to
    // it.
    DiskSpaceWorker diskSpace_;
    // Runs QueryVolumeLabel with a 250 ms deadline; the label, or none, is its result type.
    DeadlineQuery<std::optional<std::string>> labelQuery_;
};

}  // namespace pulvik
