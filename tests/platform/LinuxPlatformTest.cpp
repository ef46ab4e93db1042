// The real backend on the machine the tests run on.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <utility>

#include "platform/SystemPlatform.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/DiskSpaceWait.h"

namespace pulvik {
namespace {

// Reads CLOCK_BOOTTIME, which also counts time spent suspended, and folds seconds and nanoseconds
// into whole milliseconds. For example, 12 s and 345,678,901 ns give 12,345.
std::uint64_t BootTimeMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Each test gets its backend from CreateSystemPlatform, the factory the program itself uses, so
// these tests run whatever backend is built for this machine.
class LinuxPlatformTest : public ::testing::Test {
  protected:
    std::unique_ptr<Platform> platform_ = CreateSystemPlatform();
};

// Taking boot-clock readings just before and just after the call means TickCount must count
// milliseconds on that same clock, in the same units.
TEST_F(LinuxPlatformTest, TickCountFollowsBootTime) {
    const std::uint64_t before = BootTimeMs();
    const std::uint64_t ticks = platform_->TickCount();
    const std::uint64_t after = BootTimeMs();
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, after);
}

// std::time only has whole seconds. The lower bound is therefore the second at the start, and the
// upper bound adds 999 ms to the second at the end, which covers any millisecond within it.
TEST_F(LinuxPlatformTest, UnixMillisecondsIsTheRealTimeClock) {
    const std::int64_t before = std::time(nullptr) * std::int64_t{1000};
    const std::int64_t unixMs = platform_->UnixMilliseconds();
    const std::int64_t after = std::time(nullptr) * std::int64_t{1000} + 999;
    EXPECT_GE(unixMs, before);
    EXPECT_LE(unixMs, after);
}

// Sets TZ for one test and puts the old value back afterwards.
class ZoneScope {
  public:
    // Records whether TZ was set at all, because unset and set-but-empty are different states. The
    // old text is copied before setenv, since getenv points into environment storage that setenv
    // may change. No tzset is called here, so the test relies on LocalTimeAt picking up the new TZ
    // by itself.
    explicit ZoneScope(const char* zone) {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        if (hadZone_) oldZone_ = old;
        setenv("TZ", zone, 1);
    }
    // Calling tzset after restoring makes the C library reread TZ, so later conversions in this
    // process use the original zone again.
    ~ZoneScope() {
        if (hadZone_) {
            setenv("TZ", oldZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    // These two fields together record the state before the scope. An empty oldZone_ with hadZone_
    // true means TZ was set to an empty string, which differs from TZ being absent.
    bool hadZone_ = false;
    std::string oldZone_;
};

// Each zone's rules on both sides of its 2024 changes, read in a process
// that has already converted times in another zone.
TEST_F(LinuxPlatformTest, LocalTimeAtFollowsTheZoneRulesOfTheMoment) {
    struct Case {
        const char* zone;
        std::int64_t unixMs;
        LocalDateTime expected;
    };
    // The cases change zone on every row, so each conversion must use the current TZ rather than a
    // zone kept from the row before. For example, 1711846800000 is 31 March 01:00 UTC, which reads
    // 03:00 at +2. One millisecond earlier the offset is still +1, which reads 01:59:59.999.
    const Case cases[] = {
        // Copenhagen: +1, +2 from 31 March 01:00 UTC to 27 October 01:00 UTC.
        {"Europe/Copenhagen", 1711846799999, {2024, 3, 31, 1, 59, 59, 999}},
        {"Europe/Copenhagen", 1711846800000, {2024, 3, 31, 3, 0, 0, 0}},
        {"Europe/Copenhagen", 1729990799000, {2024, 10, 27, 2, 59, 59, 0}},
        {"Europe/Copenhagen", 1729990800000, {2024, 10, 27, 2, 0, 0, 0}},
        // St. John's: -3:30, -2:30 from 10 March 2:00 local time.
        {"America/St_Johns", 1710048599000, {2024, 3, 10, 1, 59, 59, 0}},
        {"America/St_Johns", 1710048600000, {2024, 3, 10, 3, 0, 0, 0}},
        {"America/St_Johns", 1730608199000, {2024, 11, 3, 1, 59, 59, 0}},
        {"America/St_Johns", 1730608200000, {2024, 11, 3, 1, 0, 0, 0}},
        // Chatham: +13:45 until 7 April 3:45 local time, +12:45 until 29
        // September 2:45.
        {"Pacific/Chatham", 1712411999000, {2024, 4, 7, 3, 44, 59, 0}},
        {"Pacific/Chatham", 1712412000000, {2024, 4, 7, 2, 45, 0, 0}},
        {"Pacific/Chatham", 1727531999000, {2024, 9, 29, 2, 44, 59, 0}},
        {"Pacific/Chatham", 1727532000000, {2024, 9, 29, 3, 45, 0, 0}},
        // Before 1970 the millisecond still counts up from the second.
        {"Europe/Copenhagen", -1, {1970, 1, 1, 0, 59, 59, 999}},
    };
    for (const Case& c : cases) {
        // Labels any failure with its zone and instant, since every row shares one loop body.
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.unixMs));
        // A missing zone file fails here with a clear message, before any conversion could report
        // a wrong time for an unrelated reason.
        ASSERT_TRUE(std::filesystem::exists(std::string("/usr/share/zoneinfo/") + c.zone))
            << "the tzdata package is missing";
        // The scope ends with each iteration, so TZ is put back before the next row sets its own.
        const ZoneScope zone(c.zone);
        // For -1 ms the second has to round down to -1 with millisecond 999, giving 00:59:59.999
        // at +1. Truncating division would give second 0 and millisecond -1 instead.
        const LocalDateTime local = platform_->LocalTimeAt(c.unixMs);
        EXPECT_EQ(local.year, c.expected.year);
        EXPECT_EQ(local.month, c.expected.month);
        EXPECT_EQ(local.day, c.expected.day);
        EXPECT_EQ(local.hour, c.expected.hour);
        EXPECT_EQ(local.minute, c.expected.minute);
        EXPECT_EQ(local.second, c.expected.second);
        EXPECT_EQ(local.millisecond, c.expected.millisecond);
    }
}

TEST_F(LinuxPlatformTest, LocalTimeAtGivesTheDefaultPastFourDigitYears) {
    // UTC makes the first instant exactly the last millisecond of 9999-12-31.
    const ZoneScope zone("UTC");
    const LocalDateTime last = platform_->LocalTimeAt(253402300799999);
    EXPECT_EQ(last.year, 9999);
    EXPECT_EQ(last.month, 12);
    EXPECT_EQ(last.day, 31);
    EXPECT_EQ(last.millisecond, 999);
    // Every instant here, including both int64 extremes, must come back as the default date
    // 1899-12-30 rather than a year with more than four digits.
    const std::int64_t beyond[] = {253402300800000, -62135596801000,
                                   std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t unixMs : beyond) {
        const LocalDateTime local = platform_->LocalTimeAt(unixMs);
        EXPECT_EQ(local.year, 1899) << unixMs;
        EXPECT_EQ(local.month, 12) << unixMs;
        EXPECT_EQ(local.day, 30) << unixMs;
    }
}

// Does nothing. Installing it keeps SIGALRM from ending the process, while each delivery still
// interrupts a blocking sleep.
void CountSignal(int) {}

// Signals arriving during the sleep must not cut it short.
TEST_F(LinuxPlatformTest, SleepLastsThroughSignals) {
    struct sigaction action {};
    action.sa_handler = CountSignal;  // no SA_RESTART: the sleep sees EINTR
    struct sigaction previous {};
    sigaction(SIGALRM, &action, &previous);
    // The first pair is the repeat interval and the second is the first expiry, both 2000 µs. That
    // puts about fifteen signals inside the 30 ms sleep.
    itimerval every2ms{{0, 2000}, {0, 2000}};
    setitimer(ITIMER_REAL, &every2ms, nullptr);

    // Times the sleep on the monotonic clock. 30 ms is 30,000,000 ns, and a sleep that gave up at
    // its first EINTR would end after about 2 ms.
    const std::uint64_t start = platform_->MonotonicNanoseconds();
    platform_->Sleep(30);
    const std::uint64_t elapsed = platform_->MonotonicNanoseconds() - start;

    // The timer is stopped and the old handler restored before the expectation, so no SIGALRM
    // reaches later tests.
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
    // The process value is read on the main thread before the other thread changes anything.
    const int processPriority = platform_->ProcessPriority();
    int seenInThread = 0;
    int processSeenFromThread = 0;
    // The lambda captures by reference. join returns before the captured locals are read or go out
    // of scope.
    std::thread([&] {
        // One step nicer, unless the thread is as nice as it gets (19).
        const int before = platform_->ThreadPriority();
        // At 19 the value stays the same, so the set-and-read-back check still runs.
        const int raised = before < 19 ? before + 1 : before;
        platform_->SetThreadPriority(raised);
        // Storing the difference means 0 shows the thread reads back exactly what it set.
        seenInThread = platform_->ThreadPriority() - raised;
        // Read from the other thread, the process priority must still match the main thread's
        // value. This shows SetThreadPriority changed only the calling thread.
        processSeenFromThread = platform_->ProcessPriority();
    }).join();
    EXPECT_EQ(seenInThread, 0);
    EXPECT_EQ(processSeenFromThread, processPriority);
    EXPECT_EQ(platform_->NormalProcessPriority(), 0);
    EXPECT_EQ(platform_->NormalThreadPriority(), 0);
}

TEST_F(LinuxPlatformTest, MemoryIsTheKernelsInBytes) {
    // The first line of /proc/meminfo has the form "MemTotal: <n> kB", and the stream reads the
    // key and the number split on whitespace.
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t totalKb = 0;
    meminfo >> key >> totalKb;
    ASSERT_EQ(key, "MemTotal:");
    const MemoryCounts memory = platform_->Memory();
    // Memory reports bytes, so the kernel's kB figure is multiplied by 1024.
    EXPECT_EQ(memory.totalBytes, totalKb * 1024);
    EXPECT_LE(memory.availableBytes, memory.totalBytes);
    EXPECT_GT(memory.availableBytes, 0u);
}

TEST_F(LinuxPlatformTest, RootIsListedAndHasSpace) {
    const DriveList drives = platform_->Drives();
    const auto root = std::find_if(drives.entries.begin(), drives.entries.end(),
                                   [](const DriveEntry& entry) { return entry.drive == "/"; });
    EXPECT_NE(root, drives.entries.end());
    // The index must point at some entry in the list.
    EXPECT_GE(drives.workingDirectoryIndex, 0);
    // pending false means an answer arrived within the wait rather than still being worked on.
    const DiskSpaceAnswer answer = test::AskDiskSpaceAndWait(*platform_, "/");
    ASSERT_FALSE(answer.pending);
    const std::int64_t size = answer.space.size;
    const std::int64_t free = answer.space.free;
    EXPECT_GT(size, 0);
    EXPECT_GE(free, 0);
    EXPECT_LE(free, size);
}

TEST_F(LinuxPlatformTest, MissingDriveHasNoSize) {
    const DiskSpaceAnswer answer = test::AskDiskSpaceAndWait(*platform_, "/no/such/mount/point");
    EXPECT_FALSE(answer.pending);
    // An unknown path gives -1 for both figures, which is distinct from a real drive that has 0
    // bytes free.
    EXPECT_EQ(answer.space.size, -1);
    EXPECT_EQ(answer.space.free, -1);
}

TEST_F(LinuxPlatformTest, ProgramPathIsThisProgram) {
    const std::string path = platform_->ProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // canonical resolves symbolic links in /proc/self/exe, so ProgramPath must be absolute and
    // fully resolved.
    EXPECT_EQ(std::filesystem::path(path), std::filesystem::canonical("/proc/self/exe"));
}

// The real backend with the program placed where a test says.
class ProgramAt : public LinuxPlatform {
  public:
    // Only ProgramPath is replaced, so LinuxPlatform's own ProgramDirectory can be run on any
    // chosen string.
    explicit ProgramAt(std::string path) : path_(std::move(path)) {}
    std::string ProgramPath() override { return path_; }

  private:
    std::string path_;
};

TEST_F(LinuxPlatformTest, ProgramDirectoryEndsInItsSeparator) {
    // The directory keeps its final slash. A program at the root, or an empty path, yields "/".
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/pulvik/pulvik", "/opt/pulvik/"},
        {"/home/s\xC3\xB8ren/bin/pulvik", "/home/s\xC3\xB8ren/bin/"},
        {"/pulvik", "/"},
        {"", "/"},  // the program's name could not be read
    };
    for (const auto& [program, directory] : cases) {
        EXPECT_EQ(ProgramAt(program).ProgramDirectory(), directory) << program;
    }
    // Appending "" to a path adds the trailing separator, matching the form ProgramDirectory
    // returns.
    EXPECT_EQ(std::filesystem::path(platform_->ProgramDirectory()),
              std::filesystem::canonical("/proc/self/exe").parent_path() / "");
}

TEST_F(LinuxPlatformTest, JoinPathPutsOneSlashBetween) {
    // No slash is added when the base already ends in one, and an empty base leaves the name on
    // its own, relative.
    EXPECT_EQ(platform_->JoinPath("/opt/pulvik/", "config.ini"), "/opt/pulvik/config.ini");
    EXPECT_EQ(platform_->JoinPath("/opt/pulvik/lang", "da.ini"), "/opt/pulvik/lang/da.ini");
    EXPECT_EQ(platform_->JoinPath("/", "config.ini"), "/config.ini");
    EXPECT_EQ(platform_->JoinPath("", "config.ini"), "config.ini");
}

// In a mount namespace of its own, a child process mounts a tmpfs and
// checks what the platform makes of it. Its exit code names the step that
// failed.
enum MountCheck {
    // The failure codes 1 to 5 follow the order of the steps. 77 is the one code that makes the
    // parent skip instead of fail.
    kAllWell = 0,
    kChangedWithoutMount,
    kMountNotReported,
    kReportedTwice,
    kMountNotListed,
    kUnmountNotReported,
    kCannotMount = 77,
};

// Runs only in a forked child, because unshare moves the whole calling process into the new
// namespace. Remounting / as recursive and private keeps the tmpfs mount from propagating back to
// the host's view.
int CheckMountChanges() {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return kCannotMount;
    }
    // mkdtemp fills in the X's in place, so afterwards folder holds the real path.
    char folder[] = "/tmp/pulvik-mount-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return kCannotMount;
    }
    LinuxPlatform platform;
    int result = kAllWell;
    // With nothing mounted yet, a fresh platform must not report a change, so the table it starts
    // with does not count as one.
    if (platform.DrivesChanged()) {
        result = kChangedWithoutMount;
    } else if (mount("pulvik-test", folder, "tmpfs", 0, nullptr) != 0) {
        result = kCannotMount;
    } else {
        // The drive text is the mount point followed by the source in brackets.
        const std::string expected = std::string(folder) + " [pulvik-test]";
        // After the mount, the first DrivesChanged must be true and an immediate second call
        // false, so each change is reported once.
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
        // The unmount happens whatever the result, so rmdir finds an unused folder. The unmount is
        // only checked when every earlier step passed.
        umount(folder);
        if (result == kAllWell && !platform.DrivesChanged()) {
            result = kUnmountNotReported;
        }
    }
    rmdir(folder);
    return result;
}

TEST(LinuxPlatformMounts, ReportsMountsThatComeAndGoOnce) {
    // fork keeps the namespace change in the child. _exit leaves without running the exit handlers
    // and test teardown inherited from the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(CheckMountChanges());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Without the rights to unshare or mount, the child returns 77 and the test is skipped rather
    // than failed.
    if (WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "mounting needs a mount namespace of our own";
    }
    EXPECT_EQ(WEXITSTATUS(status), kAllWell);
}

}  // namespace
}  // namespace pulvik
