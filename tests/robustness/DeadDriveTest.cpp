// A drive that never answers a size query: asking never waits, the drive
// counts as unreadable once the deadline has passed, the hung query is not
// asked again, other drives answer meanwhile, and a program with a hung
// query still ends.
#include <gtest/gtest.h>

#ifdef PULVIK_ROBUSTNESS_DEADFS

#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "RobustnessSupport.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/DiskSpaceWait.h"

namespace pulvik {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Starts a program with its output thrown away; it dies with its parent.
pid_t Start(const char* program, const char* first, const char* second = nullptr) {
    pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(program, program, first, second, nullptr);
        ::_exit(127);
    }
    return child;
}

bool MountedOn(const std::string& path, const std::string& parent) {
    struct stat inner, outer;
    return ::stat(path.c_str(), &inner) == 0 && ::stat(parent.c_str(), &outer) == 0 &&
           inner.st_dev != outer.st_dev;
}

// True once the process's main thread has ended: it is gone, or a zombie
// that only a thread stuck in the kernel keeps from being reaped.
bool MainThreadEnded(pid_t pid, int& status) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Everything runs in a child with mounts of its own; faults come back as
// lines of text.
std::string CheckDeadDrive(const std::string& folder) {
    const std::string mountPoint = folder + "/dead";
    pid_t deadFs = Start(PULVIK_ROBUSTNESS_DEADFS, "-f", mountPoint.c_str());
    auto mountDeadline = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (!MountedOn(mountPoint, folder)) {
        if (::waitpid(deadFs, &status, WNOHANG) == deadFs || Clock::now() > mountDeadline) {
            ::kill(deadFs, SIGKILL);
            return "skip: cannot mount a FUSE file system here";
        }
        std::this_thread::sleep_for(milliseconds(10));
    }

    std::string faults;
    auto check = [&](bool sound, const std::string& fault) {
        if (!sound) faults += fault + "\n";
    };
    LinuxPlatform platform;
    auto start = Clock::now();
    platform.RequestDiskSpace(mountPoint);
    double waited = SecondsSince(start);
    check(waited < 0.1, "asking for the dead drive waited " + std::to_string(waited) + " s");
    check(platform.DiskSpaceNow(mountPoint).pending, "the dead drive did not start as pending");
    // Unreadable once the deadline has passed, not before.
    DiskSpaceAnswer answer = platform.DiskSpaceNow(mountPoint);
    while (answer.pending && SecondsSince(start) < 5) {
        std::this_thread::sleep_for(milliseconds(5));
        answer = platform.DiskSpaceNow(mountPoint);
    }
    waited = SecondsSince(start);
    check(!answer.pending && answer.space.size == -1 && answer.space.free == -1,
          "the dead drive's space was " + std::to_string(answer.space.size) + " and " +
              std::to_string(answer.space.free));
    check(waited >= 0.2 && waited < 2.0,
          "the dead drive counted as unreadable after " + std::to_string(waited) + " s");

    // Asked again while it hangs: no second query, still unreadable.
    platform.RequestDiskSpace(mountPoint);
    check(!platform.DiskSpaceNow(mountPoint).pending, "the dead drive was asked anew");
    // Another drive answers meanwhile, on a fresh worker.
    check(test::AskDiskSpaceAndWait(platform, "/").space.size > 0,
          "the root file system gave no size meanwhile");

    pid_t query = Start(PULVIK_ROBUSTNESS_DISK_QUERY, mountPoint.c_str());
    auto exitDeadline = Clock::now() + std::chrono::seconds(2);
    bool ended = false;
    while (!(ended = MainThreadEnded(query, status)) && Clock::now() < exitDeadline) {
        std::this_thread::sleep_for(milliseconds(10));
    }
    check(ended, "a program with a hung query did not end");

    // Killing the file system fails every request still waiting on it, so
    // the hung threads here and in the query program return.
    ::kill(deadFs, SIGKILL);
    ::waitpid(deadFs, &status, 0);
    ::umount2(mountPoint.c_str(), MNT_DETACH);
    if (test::WaitForChild(query, std::chrono::seconds(5)) < 0) {
        faults += "the query program never ended\n";
    }
    return faults;
}

TEST(DeadDriveTest, AHungSizeQueryCountsAsFailedAndHoldsNothingUp) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "dead");
    test::ChildReport report = test::RunWithPrivateMounts(
        [&] { return CheckDeadDrive(dir.path()); }, std::chrono::seconds(30));
    if (report.Skipped()) GTEST_SKIP() << report.text;
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(report.text, "");
}

}  // namespace
}  // namespace pulvik

#endif
