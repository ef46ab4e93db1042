// A platform whose answers the test sets, with a log of the calls that
// change something, so tests can check their order.
#pragma once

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
    LocalDateTime now{2004, 1, 5, 8, 3, 12, 400};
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
    DriveList drives{{{"/", "/ [vda]"}}, 0};
    bool drivesChanged = false;
    std::map<std::string, std::int64_t> diskSize{{"/", 80023252992}};
    std::map<std::string, std::int64_t> diskFree{{"/", 20401094656}};
    std::string programPath = "/opt/pulvik/pulvik";
    std::map<std::string, std::string> files;
    bool failWrites = false;
    // Paths where something unreadable stands (a directory, a huge file).
    std::set<std::string> otherPaths;

    // Calls that change state or take time, in order: "GetProcessPriority",
    // "SetProcessPriority 32", "Sleep 10", "ReadTSC", "DiskSize /", ...
    std::vector<std::string> calls;

    // --- Platform -------------------------------------------------------
    std::uint64_t TickCount() override { return tickCount; }
    LocalDateTime Now() override { return now; }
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
    std::int64_t DiskSize(const std::string& drive) override {
        calls.push_back("DiskSize " + drive);
        auto it = diskSize.find(drive);
        return it == diskSize.end() ? -1 : it->second;
    }
    std::int64_t DiskFree(const std::string& drive) override {
        calls.push_back("DiskFree " + drive);
        auto it = diskFree.find(drive);
        return it == diskFree.end() ? -1 : it->second;
    }
    std::string ProgramPath() override { return programPath; }
    std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override {
        auto it = files.find(path);
        if (it == files.end() || it->second.size() > maxBytes) return std::nullopt;
        return it->second;
    }
    bool PathExists(const std::string& path) override {
        return files.count(path) > 0 || otherPaths.count(path) > 0;
    }
    bool ReplaceFile(const std::string& path, const std::string& content) override {
        calls.push_back("ReplaceFile " + path);
        if (failWrites) return false;
        files[path] = content;
        return true;
    }
};

}  // namespace pulvik
