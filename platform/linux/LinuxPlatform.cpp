/*
 * Implements the Platform interface for Linux from kernel and file-system sources: clocks come
 * from clock_gettime, the system name from os-release or uname, nice values from getpriority per
 * process or thread, memory from /proc/meminfo and the drive list from /proc/self/mountinfo. Disk
 * space questions go through diskSpace_ and mount changes through mountWatch_. File access is
 * handed on to the linuxfiles functions. CreateSystemPlatform returns a new LinuxPlatform as the
 * program's Platform.
 */
#include "platform/linux/LinuxPlatform.h"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/InstallTree.h"
#include "platform/SystemPlatform.h"
#include "platform/linux/DiskLabels.h"
#include "platform/linux/DriveListBuilder.h"
#include "platform/linux/LinuxFiles.h"
#include "platform/linux/MemInfo.h"
#include "platform/linux/MountInfo.h"
#include "platform/linux/OsRelease.h"
#include "platform/linux/ProcText.h"
#include "platform/x86/ProcessorRegisters.h"

namespace pulvik {

namespace {

// Upper bounds on what is read from os-release and meminfo; a larger file reads as nothing.
constexpr std::size_t kMaxOsReleaseBytes = 64 * 1024;
constexpr std::size_t kMaxMemInfoBytes = 1024 * 1024;

// The timespec starts zeroed, so a failed clock_gettime yields time zero.
timespec ReadClock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now;
}

// Folds seconds and nanoseconds into one count: 2 s and 500 ns give 2000000500.
std::uint64_t Nanoseconds(const timespec& time) {
    return static_cast<std::uint64_t>(time.tv_sec) * 1000000000u +
           static_cast<std::uint64_t>(time.tv_nsec);
}

// An unread file gives an empty name, which makes Identity try the next source.
std::string OsReleaseNameOf(const char* path) {
    const auto text = ReadProcText(path, kMaxOsReleaseBytes);
    return text ? OsReleaseName(*text) : std::string();
}

// The kernel's id for the calling thread, which setpriority with PRIO_PROCESS takes to change that
// thread alone.
pid_t CurrentThreadId() {
    return static_cast<pid_t>(syscall(SYS_gettid));
}

// getpriority may rightly answer -1, so only errno tells a failure.
int NiceValue(id_t who) {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, who);
    // A failed call reads as the normal nice value, 0.
    return errno == 0 ? nice : 0;
}

std::string WorkingDirectory() {
    std::string buffer(256, '\0');
    // On ERANGE the buffer doubles (256, 512, 1024 …) and getcwd is asked again; any other error,
    // such as a deleted working directory, gives an empty string.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return std::string();
        }
        buffer.resize(buffer.size() * 2);
    }
    // c_str() cuts the string at getcwd's terminator, dropping the unused tail of the buffer.
    return buffer.c_str();
}

}  // namespace

// diskSpace_ is built with QueryDiskSpace.
LinuxPlatform::LinuxPlatform() : diskSpace_(QueryDiskSpace) {}

// --- time ---------------------------------------------------------------

std::uint64_t LinuxPlatform::TickCount() {
    // CLOCK_BOOTTIME keeps counting while the machine is suspended; the result is in milliseconds.
    return Nanoseconds(ReadClock(CLOCK_BOOTTIME)) / 1000000u;
}

std::int64_t LinuxPlatform::UnixMilliseconds() {
    const timespec now = ReadClock(CLOCK_REALTIME);
    // Before 1970 tv_sec is rounded down and tv_nsec stays positive: -1.5 s is -2 s plus 500000000
    // ns, giving -2000 + 500 = -1500.
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

LocalDateTime LinuxPlatform::LocalTimeAt(std::int64_t unixMs) {
    // Whole seconds rounded down, so a moment before 1970 keeps a
    // millisecond part between 0 and 999.
    std::int64_t seconds = unixMs / 1000;
    // Example: -1500 ms gives seconds -1 and millisecond -500, corrected to seconds -2 and
    // millisecond 500.
    std::int64_t millisecond = unixMs % 1000;
    if (millisecond < 0) {
        seconds -= 1;
        millisecond += 1000;
    }
    const auto time = static_cast<std::time_t>(seconds);
    // localtime_r, unlike localtime, need not look at TZ again: tzset makes
    // a zone changed since start-up count.
    tzset();
    std::tm local{};
    LocalDateTime result;
    // Years outside 1 to 9999 return the LocalDateTime as default-built.
    if (localtime_r(&time, &local) == nullptr || local.tm_year < 1 - 1900 ||
        local.tm_year > 9999 - 1900) {
        return result;
    }
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second
    result.millisecond = static_cast<int>(millisecond);
    return result;
}

std::uint64_t LinuxPlatform::MonotonicNanoseconds() {
    // CLOCK_MONOTONIC_RAW is not slewed by time adjustments, so intervals measured with it follow
    // the hardware clock.
    return Nanoseconds(ReadClock(CLOCK_MONOTONIC_RAW));
}

void LinuxPlatform::Sleep(unsigned milliseconds) {
    // An absolute wake-up time, so a signal that interrupts the sleep does
    // not shorten or stretch it.
    timespec wake = ReadClock(CLOCK_MONOTONIC);
    // Example: woken at 1.9 s with 300 ms asked, end is 2200000000 ns, so tv_sec 2 and tv_nsec
    // 200000000.
    const std::uint64_t end = Nanoseconds(wake) + std::uint64_t{milliseconds} * 1000000u;
    wake.tv_sec = static_cast<time_t>(end / 1000000000u);
    wake.tv_nsec = static_cast<long>(end % 1000000000u);
    // Each EINTR retries with the same absolute wake time.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
    }
}

// --- operating system ---------------------------------------------------

OsIdentity LinuxPlatform::Identity() {
    OsIdentity identity;
    // /etc/os-release is tried first, then /usr/lib/os-release, then the kernel's name and release
    // from uname.
    identity.name = OsReleaseNameOf("/etc/os-release");
    if (identity.name.empty()) {
        identity.name = OsReleaseNameOf("/usr/lib/os-release");
    }
    utsname system{};
    if (identity.name.empty() && uname(&system) == 0) {
        identity.name = std::string(system.sysname) + " " + system.release;
    }
    // Failed only when all three sources gave nothing.
    identity.kind = identity.name.empty() ? OsIdentity::Kind::Failed : OsIdentity::Kind::Named;
    return identity;
}

// --- processor ----------------------------------------------------------

bool LinuxPlatform::IdFlagToggles() {
    // The pulvik:: qualifier calls the free function of the same name; unqualified, the member
    // would call itself.
    return pulvik::IdFlagToggles();
}

std::uint64_t LinuxPlatform::ReadTimeStampCounter() {
    return pulvik::ReadTimeStampCounter();
}

// Linux keeps a nice value per thread; the process's is that of its main
// thread, whose id is the process id.
int LinuxPlatform::ProcessPriority() {
    return NiceValue(static_cast<id_t>(getpid()));
}

void LinuxPlatform::SetProcessPriority(int priority) {
    // The result of setpriority is not checked; a refused value leaves the priority as it was.
    setpriority(PRIO_PROCESS, static_cast<id_t>(getpid()), priority);
}

int LinuxPlatform::ThreadPriority() {
    return NiceValue(static_cast<id_t>(CurrentThreadId()));
}

void LinuxPlatform::SetThreadPriority(int priority) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(CurrentThreadId()), priority);
}

int LinuxPlatform::NormalProcessPriority() {
    // 0 is the nice value a process starts with unless it inherits another.
    return 0;
}

int LinuxPlatform::NormalThreadPriority() {
    return 0;
}

// --- memory -------------------------------------------------------------

MemoryCounts LinuxPlatform::Memory() {
    const auto text = ReadProcText("/proc/meminfo", kMaxMemInfoBytes);
    // An unreadable meminfo gives value-initialised counts.
    return text ? ParseMemInfo(*text) : MemoryCounts{};
}

// --- drives -------------------------------------------------------------

DriveList LinuxPlatform::Drives() {
    // Without a mount table (no /proc, as in a bare chroot) the root file
    // system is still listed.
    const auto text = ReadProcText("/proc/self/mountinfo", kMaxMountInfoBytes);
    // An unread mount table is passed as an empty list; BuildDriveList then lists root from
    // ReadRootFileSystem.
    return BuildDriveList(text ? ParseMountInfo(*text) : std::vector<MountInfoEntry>{},
                          ReadDiskLabels(), WorkingDirectory(), ReadRootFileSystem());
}

bool LinuxPlatform::DrivesChanged() {
    return mountWatch_.Changed();
}

void LinuxPlatform::RequestDiskSpace(const std::string& drive) {
    diskSpace_.Request(drive);
}

DiskSpaceAnswer LinuxPlatform::DiskSpaceNow(const std::string& drive) {
    return diskSpace_.Now(drive);
}

void LinuxPlatform::SetDiskSpaceListener(std::function<void()> listener) {
    diskSpace_.SetListener(std::move(listener));
}

// --- files --------------------------------------------------------------

std::string LinuxPlatform::ProgramPath() {
    std::string buffer(256, '\0');
    for (;;) {
        // readlink writes no terminator and silently truncates, so a length that fills the buffer
        // may be cut short: the buffer doubles and the link is read again.
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return std::string();
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Everything up to the last "/"; a name without one (readlink failed) lies
// in the root.
std::string LinuxPlatform::ProgramDirectory() {
    const std::string program = ProgramPath();
    const std::size_t last = program.find_last_of('/');
    // The trailing slash is kept: "/opt/pulvik/bin/pulvik" gives "/opt/pulvik/bin/".
    return last == std::string::npos ? "/" : program.substr(0, last + 1);
}

std::string LinuxPlatform::JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder gives the bare name; a folder ending in "/" gets no second one.
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

namespace {

// A base folder of the XDG kind: the variable where it names an absolute
// path, else the fallback under the home folder.
std::string XdgFolder(const char* variable, const char* underHome) {
    const char* set = std::getenv(variable);
    // A relative value is ignored: XDG_CONFIG_HOME=/x gives "/x/pulvik/", while "x" falls back to
    // the home folder.
    if (set != nullptr && set[0] == '/') return std::string(set) + "/pulvik/";
    const char* home = std::getenv("HOME");
    std::string homeFolder = home != nullptr && home[0] == '/' ? home : "";
    // With HOME unset or relative, the home folder comes from the password entry of the real user.
    if (homeFolder.empty()) {
        if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
            homeFolder = user->pw_dir;
    }
    // No absolute home folder anywhere gives an empty string, so callers get no folder at all.
    if (homeFolder.empty() || homeFolder[0] != '/') return "";
    return homeFolder + "/" + underHome + "/pulvik/";
}

}  // namespace

std::string LinuxPlatform::UserConfigDirectory() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string LinuxPlatform::UserDataDirectory() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string LinuxPlatform::InstallPrefix() {
    // InstallPrefixOf gets the program's folder, the path separator and a test for existing
    // folders.
    return InstallPrefixOf(ProgramDirectory(), '/',
                           [this](const std::string& path) { return IsDirectory(path); });
}

bool LinuxPlatform::IsDirectory(const std::string& path) {
    struct stat info;
    // stat follows symlinks, so a link to a folder counts as a folder.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool LinuxPlatform::MayWrite(const std::string& path) {
    return linuxfiles::MayWrite(path);
}

bool LinuxPlatform::MakeDirectories(const std::string& path) {
    return linuxfiles::MakeDirectories(path);
}

std::optional<std::string> LinuxPlatform::ReadFile(const std::string& path, std::size_t maxBytes) {
    return linuxfiles::ReadFile(path, maxBytes);
}

bool LinuxPlatform::EditFile(const std::string& path, std::size_t maxBytes,
                             const FileChange& change) {
    return linuxfiles::EditFile(path, maxBytes, change);
}

std::unique_ptr<Platform> CreateSystemPlatform() {
    return std::make_unique<LinuxPlatform>();
}

}  // namespace pulvik
