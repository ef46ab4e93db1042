// The real backend on the machine the tests run on.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/SystemPlatform.h"
#include "platform/linux/LinuxPlatform.h"

namespace pulvik {
namespace {

std::uint64_t BootTimeMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

class LinuxPlatformTest : public ::testing::Test {
  protected:
    std::unique_ptr<Platform> platform_ = CreateSystemPlatform();
};

TEST_F(LinuxPlatformTest, TickCountFollowsBootTime) {
    const std::uint64_t before = BootTimeMs();
    const std::uint64_t ticks = platform_->TickCount();
    const std::uint64_t after = BootTimeMs();
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, after);
}

TEST_F(LinuxPlatformTest, NowIsTheLocalTime) {
    const std::time_t before = std::time(nullptr);
    const LocalDateTime now = platform_->Now();
    const std::time_t after = std::time(nullptr);
    bool matched = false;
    for (std::time_t t = before; t <= after; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        matched |= now.year == local.tm_year + 1900 && now.month == local.tm_mon + 1 &&
                   now.day == local.tm_mday && now.hour == local.tm_hour &&
                   now.minute == local.tm_min && now.second == local.tm_sec;
    }
    EXPECT_TRUE(matched);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LE(now.millisecond, 999);
}

void CountSignal(int) {}

// Signals arriving during the sleep must not cut it short.
TEST_F(LinuxPlatformTest, SleepLastsThroughSignals) {
    struct sigaction action {};
    action.sa_handler = CountSignal;  // no SA_RESTART: the sleep sees EINTR
    struct sigaction previous {};
    sigaction(SIGALRM, &action, &previous);
    itimerval every2ms{{0, 2000}, {0, 2000}};
    setitimer(ITIMER_REAL, &every2ms, nullptr);

    const std::uint64_t start = platform_->MonotonicNanoseconds();
    platform_->Sleep(30);
    const std::uint64_t elapsed = platform_->MonotonicNanoseconds() - start;

    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &previous, nullptr);
    EXPECT_GE(elapsed, 30'000'000u);
}

TEST_F(LinuxPlatformTest, NamesTheSystem) {
    const OsIdentity identity = platform_->Identity();
    EXPECT_EQ(identity.kind, OsIdentity::Kind::Named);
    EXPECT_FALSE(identity.name.empty());
}

#if defined(__x86_64__) || defined(__i386__)
TEST_F(LinuxPlatformTest, ProcessorHasIdFlagAndCounter) {
    EXPECT_TRUE(platform_->IdFlagToggles());
    const std::uint64_t first = platform_->ReadTimeStampCounter();
    EXPECT_GT(platform_->ReadTimeStampCounter(), first);
}
#endif

// A thread's nice value is its own, and the process's is the main
// thread's: changing one must not touch the other.
TEST_F(LinuxPlatformTest, ThreadPriorityIsTheCallingThreads) {
    const int processPriority = platform_->ProcessPriority();
    int seenInThread = 0;
    int processSeenFromThread = 0;
    std::thread([&] {
        const int raised = platform_->ThreadPriority() + 1;
        platform_->SetThreadPriority(raised);
        seenInThread = platform_->ThreadPriority() - raised;
        processSeenFromThread = platform_->ProcessPriority();
    }).join();
    EXPECT_EQ(seenInThread, 0);
    EXPECT_EQ(processSeenFromThread, processPriority);
    EXPECT_EQ(platform_->NormalProcessPriority(), 0);
    EXPECT_EQ(platform_->NormalThreadPriority(), 0);
}

TEST_F(LinuxPlatformTest, MemoryIsTheKernelsInBytes) {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t totalKb = 0;
    meminfo >> key >> totalKb;
    ASSERT_EQ(key, "MemTotal:");
    const MemoryCounts memory = platform_->Memory();
    EXPECT_EQ(memory.totalBytes, totalKb * 1024);
    EXPECT_LE(memory.availableBytes, memory.totalBytes);
    EXPECT_GT(memory.availableBytes, 0u);
}

TEST_F(LinuxPlatformTest, RootIsListedAndHasSpace) {
    const DriveList drives = platform_->Drives();
    const auto root = std::find_if(drives.entries.begin(), drives.entries.end(),
                                   [](const DriveEntry& entry) { return entry.drive == "/"; });
    EXPECT_NE(root, drives.entries.end());
    EXPECT_GE(drives.workingDirectoryIndex, 0);
    const std::int64_t size = platform_->DiskSize("/");
    const std::int64_t free = platform_->DiskFree("/");
    EXPECT_GT(size, 0);
    EXPECT_GE(free, 0);
    EXPECT_LE(free, size);
}

TEST_F(LinuxPlatformTest, MissingDriveHasNoSize) {
    EXPECT_EQ(platform_->DiskSize("/no/such/mount/point"), -1);
    EXPECT_EQ(platform_->DiskFree("/no/such/mount/point"), -1);
}

TEST_F(LinuxPlatformTest, ProgramPathIsThisProgram) {
    const std::string path = platform_->ProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(std::filesystem::path(path), std::filesystem::canonical("/proc/self/exe"));
}

// In a mount namespace of its own, a child process mounts a tmpfs and
// checks what the platform makes of it. Its exit code names the step that
// failed.
enum MountCheck {
    kAllWell = 0,
    kChangedWithoutMount,
    kMountNotReported,
    kReportedTwice,
    kMountNotListed,
    kUnmountNotReported,
    kCannotMount = 77,
};

int CheckMountChanges() {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return kCannotMount;
    }
    char folder[] = "/tmp/pulvik-mount-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return kCannotMount;
    }
    LinuxPlatform platform;
    int result = kAllWell;
    if (platform.DrivesChanged()) {
        result = kChangedWithoutMount;
    } else if (mount("pulvik-test", folder, "tmpfs", 0, nullptr) != 0) {
        result = kCannotMount;
    } else {
        const std::string expected = std::string(folder) + " [pulvik-test]";
        if (!platform.DrivesChanged()) {
            result = kMountNotReported;
        } else if (platform.DrivesChanged()) {
            result = kReportedTwice;
        } else {
            const DriveList drives = platform.Drives();
            const bool listed =
                std::any_of(drives.entries.begin(), drives.entries.end(),
                            [&](const DriveEntry& entry) { return entry.text == expected; });
            result = listed ? kAllWell : kMountNotListed;
        }
        umount(folder);
        if (result == kAllWell && !platform.DrivesChanged()) {
            result = kUnmountNotReported;
        }
    }
    rmdir(folder);
    return result;
}

TEST(LinuxPlatformMounts, ReportsMountsThatComeAndGoOnce) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(CheckMountChanges());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "mounting needs a mount namespace of our own";
    }
    EXPECT_EQ(WEXITSTATUS(status), kAllWell);
}

}  // namespace
}  // namespace pulvik
