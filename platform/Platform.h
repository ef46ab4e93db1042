// The one interface to the operating system. Everything the program asks of
// the machine goes through here, so that the window and the panels can be
// tested with a fake and a Windows backend can sit beside the Linux one.
// No toolkit types: plain standard-library values, texts in UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pulvik {

// Local wall-clock time, to the millisecond.
struct LocalDateTime {
    int year = 1899;  // four digits
    int month = 12;   // 1..12
    int day = 30;     // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
    int millisecond = 0;
};

// What the system says about itself. On Windows the version numbers feed the
// version table; elsewhere the system names itself.
struct OsIdentity {
    enum class Kind { Failed, WindowsVersion, Named };
    Kind kind = Kind::Failed;
    // Kind::WindowsVersion: the fields the version table looks at.
    std::uint32_t platformId = 0;
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    char servicePackSecondChar = '\0';
    // Kind::Named: the system's own name, e.g. "Debian GNU/Linux 12".
    std::string name;
};

struct MemoryCounts {
    std::uint64_t totalBytes = 0;
    std::uint64_t availableBytes = 0;
};

// A drive's size and the bytes free to the user; -1 each when unreadable.
struct DiskSpace {
    std::int64_t size = -1;
    std::int64_t free = -1;
};

struct DiskSpaceAnswer {
    bool pending = false;  // no answer yet, and not yet overdue
    DiskSpace space;
};

// One entry of the drive list: a mounted file system on Linux, a drive
// letter on Windows.
struct DriveEntry {
    // What captions show after the word: the mount point ("/home") on
    // Linux, the letter and colon ("C:") on Windows.
    std::string drive;
    // The list item: "/home [data]", "C: [SYSTEM]".
    std::string text;
    // The file system's label ("SANDISK 32GB"); empty where it has none.
    std::string label;
};

struct DriveList {
    std::vector<DriveEntry> entries;
    // Index of the entry that holds the working directory; -1 for none.
    int workingDirectoryIndex = -1;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // --- time ---------------------------------------------------------
    // Milliseconds since the computer was started (suspended time counts).
    virtual std::uint64_t TickCount() = 0;
    // The real-time clock: milliseconds since 1 January 1970 00:00 UTC.
    virtual std::int64_t UnixMilliseconds() = 0;
    // A moment of the real-time clock as local wall-clock time, by the
    // time-zone rules in force at that moment (not those of today), so a
    // moment before a daylight-saving change keeps its own offset. The
    // default value (30 December 1899) when the system cannot say or the
    // year would not fit in four digits.
    virtual LocalDateTime LocalTimeAt(std::int64_t unixMs) = 0;
    // A clock that never goes back, in nanoseconds, for measuring intervals.
    virtual std::uint64_t MonotonicNanoseconds() = 0;
    // Sleeps the calling thread for the given milliseconds.
    virtual void Sleep(unsigned milliseconds) = 0;

    // --- operating system ---------------------------------------------
    virtual OsIdentity Identity() = 0;

    // --- processor ----------------------------------------------------
    // True when bit 21 (the identification flag) of the flags register can
    // be changed.
    virtual bool IdFlagToggles() = 0;
    virtual std::uint64_t ReadTimeStampCounter() = 0;
    // Priorities as the system numbers them; failures are ignored.
    virtual int ProcessPriority() = 0;
    virtual void SetProcessPriority(int priority) = 0;
    virtual int ThreadPriority() = 0;
    virtual void SetThreadPriority(int priority) = 0;
    virtual int NormalProcessPriority() = 0;
    virtual int NormalThreadPriority() = 0;

    // --- memory -------------------------------------------------------
    virtual MemoryCounts Memory() = 0;

    // --- drives -------------------------------------------------------
    virtual DriveList Drives() = 0;
    // True once after the set of drives has changed since the last call.
    // Never blocks.
    virtual bool DrivesChanged() = 0;
    // Asks for the drive's total bytes and bytes free to the caller, both in
    // one query, on a worker that lives as long as the platform; a query
    // for the drive still running is not asked again. Never blocks.
    virtual void RequestDiskSpace(const std::string& drive) = 0;
    // The drive's newest answer. Pending while its first query runs under
    // 250 ms; -1 for both when the query failed or has run longer (a dead
    // network mount), until it answers. Never blocks.
    virtual DiskSpaceAnswer DiskSpaceNow(const std::string& drive) = 0;
    // Called on the worker's thread when an answer for the drive asked for
    // last arrives. Replacing it waits for a call of the old one under way.
    virtual void SetDiskSpaceListener(std::function<void()> listener) = 0;

    // --- files --------------------------------------------------------
    // Full name of the running program's own file.
    virtual std::string ProgramPath() = 0;
    // The folder that holds the program's own file, ending in the system's
    // separator ("/opt/pulvik/", "C:\Pulvik\"), so config.ini and lang/ are
    // found beside the program whatever the working directory.
    virtual std::string ProgramDirectory() = 0;
    // A name inside a folder, joined with the system's separator; a folder
    // that already ends in one gets no second.
    virtual std::string JoinPath(const std::string& folder, const std::string& name) = 0;
    // The user's own folders for this program, ending in the separator;
    // empty where the system names none. Settings: $XDG_CONFIG_HOME/pulvik/
    // (~/.config/pulvik/), %APPDATA%\Pulvik\. Data such as the user's own
    // translations: $XDG_DATA_HOME/pulvik/ (~/.local/share/pulvik/),
    // %APPDATA%\Pulvik\.
    virtual std::string UserConfigDirectory() = 0;
    virtual std::string UserDataDirectory() = 0;
    // The install tree the program lies in: "<prefix>/" where the program
    // is in <prefix>/bin/ with <prefix>/share/pulvik/ beside it; empty for
    // a copy anywhere else (the build folder, an unpacked copy).
    virtual std::string InstallPrefix() = 0;
    virtual bool IsDirectory(const std::string& path) = 0;
    // True when the user running the program may write the file, or make
    // files in the folder, as the system judges it for that user.
    virtual bool MayWrite(const std::string& path) = 0;
    // Makes the folder and any folders above it that are missing, for the
    // user alone. True when it is there afterwards.
    virtual bool MakeDirectories(const std::string& path) = 0;
    // The whole content of a regular file of at most maxBytes; nothing when
    // the file is missing, not a regular file, unreadable or larger. Never
    // blocks on FIFOs or devices.
    virtual std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) = 0;
    // Saves the file as one step that no other copy's save interleaves
    // with: reads it (a missing file reads as empty), hands the content to
    // change and puts what change returns in the file's place, never
    // leaving it half written. False, with the file as it was, when change
    // gives nothing, the file cannot be read or is larger than maxBytes, the
    // new content would be, the user may not write the file, another copy
    // holds it longer than half a second, or the write fails.
    using FileChange = std::function<std::optional<std::string>(const std::string& old)>;
    virtual bool EditFile(const std::string& path, std::size_t maxBytes,
                          const FileChange& change) = 0;
};

}  // namespace pulvik
