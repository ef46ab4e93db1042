// A platform whose answers the test sets, with a log of the calls that
// change something, so tests can check their order.
#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace pulvik {

class FakePlatform : public Platform {
  public:
    // --- answers the test sets ------------------------------------------
    std::uint64_t tickCount = 0;
    // The real-time clock: Monday 5 January 2004 07:03:12.400 UTC.
    std::int64_t unixMs = 1073286192400;
    // How a moment reads on the local clock; by default an hour east of UTC
    // all year round. A test of daylight saving sets its own rule.
    std::function<LocalDateTime(std::int64_t)> localTimeAt = [](std::int64_t ms) {
        return AtFixedOffset(ms, 3600000);
    };
    // A moment on a clock offsetMs ahead of UTC (whole seconds of a moment
    // after 1970; the C library does the calendar).
    static LocalDateTime AtFixedOffset(std::int64_t unixMs, std::int64_t offsetMs) {
        const std::int64_t localMs = unixMs + offsetMs;
        const auto seconds = static_cast<std::time_t>(localMs / 1000);
        const std::tm fields = *std::gmtime(&seconds);
        return {fields.tm_year + 1900,
                fields.tm_mon + 1,
                fields.tm_mday,
                fields.tm_hour,
                fields.tm_min,
                fields.tm_sec,
                static_cast<int>(localMs % 1000)};
    }

    std::uint64_t monotonicNs = 0;
    OsIdentity identity{OsIdentity::Kind::Named, 0, 0, 0, '\0', "Debian GNU/Linux 12"};
    bool idFlagToggles = true;
    // Successive counter readings; the last one repeats.
    std::vector<std::uint64_t> counterReadings{0};
    // Nanoseconds the monotonic clock advances per millisecond slept.
    std::uint64_t nsPerSleptMs = 1000000;
    int processPriority = 10;
    int threadPriority = 5;
    MemoryCounts memory{536330240, 212058112};
    DriveList drives{{{"/", "/ [vda]", ""}}, 0};
    bool drivesChanged = false;
    std::map<std::string, std::int64_t> diskSize{{"/", 80023252992}};
    std::map<std::string, std::int64_t> diskFree{{"/", 20401094656}};
    std::set<std::string> pendingDrives;
    // What the window asked to hear when an answer arrives; a test calls it
    // as the worker would.
    std::function<void()> diskSpaceListener;
    std::string programPath = "/opt/pulvik/pulvik";
    // Where the user's own settings and data go, the install tree (empty:
    // none, a portable copy), the folders there are, and the paths the user
    // may not write.
    std::string userConfigDirectory = "/home/user/.config/pulvik/";
    std::string userDataDirectory = "/home/user/.local/share/pulvik/";
    std::string installPrefix;
    std::set<std::string> directories;
    std::set<std::string> readOnlyPaths;
    std::map<std::string, std::string> files;
    bool failWrites = false;
    // Paths where something unreadable stands (a directory, a huge file).
    std::set<std::string> otherPaths;

    // Calls that change state or take time, in order: "GetProcessPriority",
    // "SetProcessPriority 32", "Sleep 10", "ReadTSC", "RequestDiskSpace /",
    // "EditFile /opt/pulvik/config.ini", ...
    std::vector<std::string> calls;

    // --- Platform -------------------------------------------------------
    std::uint64_t TickCount() override { return tickCount; }
    std::int64_t UnixMilliseconds() override { return unixMs; }
    LocalDateTime LocalTimeAt(std::int64_t ms) override { return localTimeAt(ms); }
    std::uint64_t MonotonicNanoseconds() override { return monotonicNs; }
    void Sleep(unsigned ms) override {
        calls.push_back("Sleep " + std::to_string(ms));
        monotonicNs += ms * nsPerSleptMs;
    }
    OsIdentity Identity() override { return identity; }
    bool IdFlagToggles() override {
        calls.push_back("IdFlag");
        return idFlagToggles;
    }
    std::uint64_t ReadTimeStampCounter() override {
        calls.push_back("ReadTSC");
        std::uint64_t value = counterReadings.front();
        if (counterReadings.size() > 1) counterReadings.erase(counterReadings.begin());
        return value;
    }
    int ProcessPriority() override {
        calls.push_back("GetProcessPriority");
        return processPriority;
    }
    void SetProcessPriority(int p) override {
        calls.push_back("SetProcessPriority " + std::to_string(p));
        processPriority = p;
    }
    int ThreadPriority() override {
        calls.push_back("GetThreadPriority");
        return threadPriority;
    }
    void SetThreadPriority(int p) override {
        calls.push_back("SetThreadPriority " + std::to_string(p));
        threadPriority = p;
    }
    int NormalProcessPriority() override { return 0; }
    int NormalThreadPriority() override { return 0; }
    MemoryCounts Memory() override {
        calls.push_back("Memory");
        return memory;
    }
    DriveList Drives() override { return drives; }
    bool DrivesChanged() override {
        bool changed = drivesChanged;
        drivesChanged = false;
        return changed;
    }
    void RequestDiskSpace(const std::string& drive) override {
        calls.push_back("RequestDiskSpace " + drive);
    }
    // The sizes set below, answered at once; a drive in pendingDrives has
    // no answer yet.
    DiskSpaceAnswer DiskSpaceNow(const std::string& drive) override {
        DiskSpaceAnswer answer;
        answer.pending = pendingDrives.count(drive) > 0;
        if (answer.pending) return answer;
        auto size = diskSize.find(drive);
        auto free = diskFree.find(drive);
        if (size != diskSize.end()) answer.space.size = size->second;
        if (free != diskFree.end()) answer.space.free = free->second;
        return answer;
    }
    void SetDiskSpaceListener(std::function<void()> listener) override {
        diskSpaceListener = std::move(listener);
    }
    std::string ProgramPath() override { return programPath; }
    std::string UserConfigDirectory() override { return userConfigDirectory; }
    std::string UserDataDirectory() override { return userDataDirectory; }
    std::string InstallPrefix() override { return installPrefix; }
    bool IsDirectory(const std::string& path) override { return directories.count(path) > 0; }
    bool MayWrite(const std::string& path) override { return readOnlyPaths.count(path) == 0; }
    bool MakeDirectories(const std::string& path) override {
        calls.push_back("MakeDirectories " + path);
        directories.insert(path);
        return !failWrites;
    }
    // Paths as on Linux, so the same tests run on every system.
    std::string ProgramDirectory() override {
        const std::size_t last = programPath.find_last_of('/');
        return last == std::string::npos ? "/" : programPath.substr(0, last + 1);
    }
    std::string JoinPath(const std::string& folder, const std::string& name) override {
        if (folder.empty() || folder.back() == '/') return folder + name;
        return folder + "/" + name;
    }
    std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override {
        auto it = files.find(path);
        if (it == files.end() || it->second.size() > maxBytes) return std::nullopt;
        return it->second;
    }
    bool EditFile(const std::string& path, std::size_t maxBytes,
                  const FileChange& change) override {
        calls.push_back("EditFile " + path);
        if (failWrites || otherPaths.count(path) > 0) return false;
        auto it = files.find(path);
        std::string old = it == files.end() ? std::string() : it->second;
        if (old.size() > maxBytes) return false;
        std::optional<std::string> content = change(old);
        if (!content || content->size() > maxBytes) return false;
        files[path] = *content;
        return true;
    }
};

}  // namespace pulvik
