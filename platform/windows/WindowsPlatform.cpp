/*
 * Carries the Platform calls over to Windows: clocks from the tick count, the system file time and
 * the performance counter; priorities and memory from the process and thread calls; drive facts
 * from the logical-drive bitmask; and file work handed to windowsfiles. Drive labels and disk
 * space go through two helper members built in the constructor. The only state that changes
 * between calls is the last drive bitmask, which DrivesChanged reads and updates.
 */
#include "platform/windows/WindowsPlatform.h"

#include <chrono>
#include <limits>
#include <memory>

#include "platform/InstallTree.h"
#include "platform/SystemPlatform.h"
#include "platform/windows/DriveItems.h"
#include "platform/windows/VersionRecord.h"
#include "platform/windows/VolumeNames.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsFiles.h"
#include "platform/x86/ProcessorRegisters.h"

namespace pulvik {

namespace {

// How long a refresh waits for a drive to tell its size or label.
constexpr std::chrono::milliseconds kDriveQueryDeadline{250};

// The longest path Windows knows, in UTF-16 units.
constexpr DWORD kLongestPath = 32768;

// A FILETIME counts 100-nanosecond steps since 1 January 1601 UTC.
constexpr std::int64_t kFileTimeTicksPerMs = 10000;
// These are the milliseconds from 1601 to 1970, so a FILETIME of 116444736000000000 ticks gives
// Unix time 0.
constexpr std::int64_t kUnixEpochAsFileTimeMs = 11644473600000;

// Performance-counter counts per second, kept at 1 at the least so MonotonicNanoseconds never
// divides by zero.
std::uint64_t PerformanceFrequency() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);  // never fails since Windows XP
    return frequency.QuadPart > 0 ? static_cast<std::uint64_t>(frequency.QuadPart) : 1;
}

// The first call gives the size with its terminator and the second the length without it. A length
// not below that size means the directory grew between the calls; that case, like a failure, gives
// an empty string.
std::string WorkingDirectory() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return std::string();
    std::wstring directory(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, directory.data());
    if (length == 0 || length >= needed) return std::string();
    directory.resize(length);
    return Utf8FromWide(directory);
}

}  // namespace

// The drive mask starts at the present drives, so DrivesChanged reports only changes made after
// construction.
WindowsPlatform::WindowsPlatform()
    : lastDriveMask_(GetLogicalDrives()),
      performanceFrequency_(PerformanceFrequency()),
      diskSpace_(QueryDiskSpace),
      labelQuery_(QueryVolumeLabel, kDriveQueryDeadline) {}

// --- time ---------------------------------------------------------------

std::uint64_t WindowsPlatform::TickCount() {
    return GetTickCount64();
}

std::int64_t WindowsPlatform::UnixMilliseconds() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // The two 32-bit halves are joined into one tick count. Dividing it by kFileTimeTicksPerMs and
    // taking the 1970 offset away gives Unix milliseconds.
    const auto ticks = (static_cast<std::int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return ticks / kFileTimeTicksPerMs - kUnixEpochAsFileTimeMs;
}

LocalDateTime WindowsPlatform::LocalTimeAt(std::int64_t unixMs) {
    LocalDateTime result;
    // A FILETIME cannot go before 1601 nor past its signed 64-bit range.
    if (unixMs < -kUnixEpochAsFileTimeMs ||
        unixMs > std::numeric_limits<std::int64_t>::max() / kFileTimeTicksPerMs -
                     kUnixEpochAsFileTimeMs) {
        return result;
    }
    // The bounds above keep this product within the signed range: the largest allowed unixMs plus
    // the offset is INT64_MAX / 10000, and times 10000 it is at most INT64_MAX.
    const auto ticks =
        static_cast<std::uint64_t>((unixMs + kUnixEpochAsFileTimeMs) * kFileTimeTicksPerMs);
    FILETIME moment{};
    moment.dwLowDateTime = static_cast<DWORD>(ticks);
    moment.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    // The zone's daylight rules for the moment's own date, not today's.
    if (!FileTimeToSystemTime(&moment, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) || local.wYear > 9999) {
        return result;
    }
    return {local.wYear,   local.wMonth,  local.wDay,         local.wHour,
            local.wMinute, local.wSecond, local.wMilliseconds};
}

std::uint64_t WindowsPlatform::MonotonicNanoseconds() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    const auto count = static_cast<std::uint64_t>(counter.QuadPart);
    // Whole seconds and the rest apart, so the product cannot overflow.
    const std::uint64_t seconds = count / performanceFrequency_;
    const std::uint64_t rest = count % performanceFrequency_;
    // Example: at 10000000 counts per second, a count of 25000000 splits into 2 seconds and
    // 5000000 left over, giving 2000000000 + 500000000 = 2500000000 ns.
    return seconds * 1000000000u + rest * 1000000000u / performanceFrequency_;
}

void WindowsPlatform::Sleep(unsigned milliseconds) {
    // Not alertable, so queued asynchronous procedure calls do not end the sleep early.
    SleepEx(milliseconds, FALSE);
}

// --- operating system ---------------------------------------------------

OsIdentity WindowsPlatform::Identity() {
    return QueryVersionIdentity();
}

// --- processor ----------------------------------------------------------

bool WindowsPlatform::IdFlagToggles() {
    // Qualified with pulvik:: because the member's own name hides the free function; unqualified,
    // the call would be this member again. ReadTimeStampCounter below works the same way.
    return pulvik::IdFlagToggles();
}

std::uint64_t WindowsPlatform::ReadTimeStampCounter() {
    return pulvik::ReadTimeStampCounter();
}

int WindowsPlatform::ProcessPriority() {
    // The priority class as an int; SetProcessPriority takes the same values back, such as the
    // NORMAL_PRIORITY_CLASS that NormalProcessPriority returns.
    return static_cast<int>(GetPriorityClass(GetCurrentProcess()));
}

void WindowsPlatform::SetProcessPriority(int priority) {
    SetPriorityClass(GetCurrentProcess(), static_cast<DWORD>(priority));
}

int WindowsPlatform::ThreadPriority() {
    return ::GetThreadPriority(GetCurrentThread());
}

void WindowsPlatform::SetThreadPriority(int priority) {
    ::SetThreadPriority(GetCurrentThread(), priority);
}

int WindowsPlatform::NormalProcessPriority() {
    return NORMAL_PRIORITY_CLASS;
}

int WindowsPlatform::NormalThreadPriority() {
    return THREAD_PRIORITY_NORMAL;
}

// --- memory -------------------------------------------------------------

MemoryCounts WindowsPlatform::Memory() {
    MEMORYSTATUSEX status{};
    // dwLength must hold the structure's size before the call, or GlobalMemoryStatusEx fails; a
    // failure gives zero counts.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return {};
    return {status.ullTotalPhys, status.ullAvailPhys};
}

// --- drives -------------------------------------------------------------

DriveList WindowsPlatform::Drives() {
    DriveList list;
    const std::vector<char> letters = DriveLettersOf(GetLogicalDrives());
    for (char letter : letters) {
        DriveFacts facts;
        facts.letter = letter;
        const std::string drive{letter, ':'};
        facts.type = GetDriveTypeW(WideFromUtf8(drive + "\\").c_str());
        if (facts.type == DRIVE_REMOTE) facts.networkName = QueryNetworkName(drive);
        // A label is asked for only on drive types that ShowsVolumeLabel accepts, and on network
        // drives whose network name was not found.
        if (ShowsVolumeLabel(facts.type) || (facts.type == DRIVE_REMOTE && !facts.networkName)) {
            facts.label = VolumeLabel(drive);
        }
        list.entries.push_back({drive, DriveItemText(facts), ""});
    }
    list.workingDirectoryIndex = WorkingDriveIndex(letters, WorkingDirectory());
    return list;
}

// Labels of network and optical drives may take long or never come.
std::optional<std::string> WindowsPlatform::VolumeLabel(const std::string& drive) {
    // A missing answer from Ask becomes no label, the same as for a drive that has none.
    return labelQuery_.Ask(drive).value_or(std::nullopt);
}

bool WindowsPlatform::DrivesChanged() {
    const DWORD mask = GetLogicalDrives();
    // Each change is reported once: the new mask is stored, so the next call compares against it.
    const bool changed = mask != lastDriveMask_;
    lastDriveMask_ = mask;
    return changed;
}

void WindowsPlatform::RequestDiskSpace(const std::string& drive) {
    diskSpace_.Request(drive);
}

DiskSpaceAnswer WindowsPlatform::DiskSpaceNow(const std::string& drive) {
    return diskSpace_.Now(drive);
}

void WindowsPlatform::SetDiskSpaceListener(std::function<void()> listener) {
    diskSpace_.SetListener(std::move(listener));
}

// --- files --------------------------------------------------------------

std::string WindowsPlatform::ProgramPath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        // Zero means the call failed, and the program path is then empty.
        if (length == 0) return std::string();
        // A name that fills the buffer may have been cut: try a larger one.
        if (length < buffer.size() || buffer.size() >= kLongestPath) {
            buffer.resize(length);
            return Utf8FromWide(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Everything up to the last backslash, slash or drive colon, ending in a
// backslash: a drive-relative "C:pulvik.exe" lies in "C:\\".
std::string WindowsPlatform::ProgramDirectory() {
    const std::string program = ProgramPath();
    const std::size_t last = program.find_last_of("\\/:");
    // Examples: C:\Tools\pulvik.exe gives C:\Tools\, and C:pulvik.exe gives C: with the backslash
    // added below; an empty path gives a lone backslash.
    std::string directory = last == std::string::npos ? "" : program.substr(0, last + 1);
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    return directory;
}

std::string WindowsPlatform::JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder, or one already ending in a separator, takes the name as it is; C:\x and
    // a.ini give C:\x\a.ini.
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + "\\" + name;
}

// Settings and the user's own translations both live in the roaming
// application-data folder.
std::string WindowsPlatform::UserConfigDirectory() {
    return windowsfiles::UserAppDataFolder("Pulvik");
}

std::string WindowsPlatform::UserDataDirectory() {
    return windowsfiles::UserAppDataFolder("Pulvik");
}

std::string WindowsPlatform::InstallPrefix() {
    return InstallPrefixOf(ProgramDirectory(), '\\',
                           [this](const std::string& path) { return IsDirectory(path); });
}

bool WindowsPlatform::IsDirectory(const std::string& path) {
    return windowsfiles::IsDirectory(path);
}

bool WindowsPlatform::MayWrite(const std::string& path) {
    return windowsfiles::MayWrite(path);
}

bool WindowsPlatform::MakeDirectories(const std::string& path) {
    return windowsfiles::MakeDirectories(path);
}

std::optional<std::string> WindowsPlatform::ReadFile(const std::string& path,
                                                     std::size_t maxBytes) {
    return windowsfiles::ReadFile(path, maxBytes);
}

bool WindowsPlatform::EditFile(const std::string& path, std::size_t maxBytes,
                               const FileChange& change) {
    return windowsfiles::EditFile(path, maxBytes, change);
}

std::unique_ptr<Platform> CreateSystemPlatform() {
    return std::make_unique<WindowsPlatform>();
}

}  // namespace pulvik
