#include "platform/windows/WindowsFiles.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/windows/WideText.h"
#include "platform/windows/WindowsHeaders.h"

namespace pulvik::windowsfiles {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::function<bool(WriteStep)>& FaultHook() {
    static std::function<bool(WriteStep)> hook;
    return hook;
}

// Asks the test hook whether the step may run; a refused step fails as if
// the system had denied it.
bool StepAllowed(WriteStep step) {
    if (FaultHook() && !FaultHook()(step)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return true;
}

// Closes the handle when it goes out of scope.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close() { return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != FALSE; }

  private:
    HANDLE handle_;
};

bool WriteAll(HANDLE file, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(content.size() - done, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, content.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

bool WriteFromStart(HANDLE file, const std::string& content) {
    LARGE_INTEGER start{};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && WriteAll(file, content) &&
           SetEndOfFile(file);
}

// Reads to the end, giving up once more than maxBytes arrive (the file may
// grow while it is read).
std::optional<std::string> ReadAll(HANDLE file, std::size_t expected, std::size_t maxBytes) {
    std::string content;
    content.reserve(expected);
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) return content;
        content.append(buffer, got);
        if (content.size() > maxBytes) return std::nullopt;
    }
}

// A regular file on disk, not a directory, console, pipe or device.
std::optional<std::uint64_t> DiskFileSize(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

// The file a write must replace: the path itself, or where its symbolic
// link leads. A dangling or unreadable link is written as the path.
std::wstring ReplaceTarget(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return path;
    }
    FileHandle link(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!link.valid()) return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD length =
        GetFinalPathNameByHandleW(link.get(), final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.assign(length, L'\0');
        length = GetFinalPathNameByHandleW(link.get(), final.data(),
                                           static_cast<DWORD>(final.size()), 0);
    }
    if (length == 0 || length >= final.size()) return path;
    final.resize(length);
    return final;
}

// Everything up to and including the last separator (or a drive's colon).
std::wstring DirectoryPrefix(const std::wstring& path) {
    const std::size_t end = path.find_last_of(L"\\/:");
    return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

// Names beside the target for the new content and for the old file while
// ReplaceFileW swaps them: ".config.ini.<process>-<count>.tmp" and ".bak".
struct SideNames {
    std::wstring temporary, backup;
};

SideNames SideNamesFor(const std::wstring& target) {
    static LONG counter = 0;
    const std::wstring prefix = DirectoryPrefix(target);
    const std::wstring unique = std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(InterlockedIncrement(&counter));
    const std::wstring stem = prefix + L"." + target.substr(prefix.size()) + L"." + unique;
    return {stem + L".tmp", stem + L".bak"};
}

// A new, empty temporary file beside the target; names in use are skipped.
HANDLE CreateTemporary(const std::wstring& target, SideNames* names) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *names = SideNamesFor(target);
        HANDLE file = CreateFileW(names->temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// ReplaceFileW carries the old file's attributes over on Windows, but not
// everywhere it is emulated (Wine): a hidden or system file stays so.
void KeepVisibility(const std::wstring& temporary, DWORD oldAttributes) {
    const DWORD kept = oldAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                        FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (kept) SetFileAttributesW(temporary.c_str(), kept);
}

// Puts the flushed temporary file in the target's place in one step.
bool MoveIntoPlace(const SideNames& names, const std::wstring& target, bool targetExists) {
    if (targetExists) {
        if (ReplaceFileW(target.c_str(), names.temporary.c_str(), names.backup.c_str(),
                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            DeleteFileW(names.backup.c_str());
            return true;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
            // The old file was moved aside and the new one not moved in:
            // put the old one back under its name.
            MoveFileExW(names.backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
            return false;
        }
        // A target deleted meanwhile is simply made anew below.
        if (error != ERROR_FILE_NOT_FOUND) return false;
    }
    return MoveFileExW(names.temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

// Where the directory takes no new file or the move is refused: overwrite
// the locked file itself and cut it to its length. A write that fails half
// way puts the old content back.
bool RewriteInPlace(HANDLE file, const std::string& old, const std::string& content) {
    if (!StepAllowed(WriteStep::RewriteInPlace)) return false;
    if (WriteFromStart(file, content) && FlushFileBuffers(file)) return true;
    WriteFromStart(file, old);
    FlushFileBuffers(file);
    return false;
}

// How long a save or a read waits for another copy's save to end.
constexpr DWORD kLockWaitMs = 500;
// The lock is taken on a byte far past any content: Windows' locks bar
// reads and writes of the bytes they cover, and this one covers none.
constexpr DWORD kLockOffsetHigh = 0x40000000;

// Takes the lock (exclusive or shared) within the wait. Where the file
// system has no locks, goes on without one.
bool LockWithin(HANDLE file, bool exclusive) {
    const ULONGLONG deadline = GetTickCount64() + kLockWaitMs;
    for (;;) {
        OVERLAPPED at{};
        at.OffsetHigh = kLockOffsetHigh;
        DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        if (LockFileEx(file, flags, 0, 1, 0, &at)) return true;
        if (GetLastError() != ERROR_LOCK_VIOLATION) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(2);
    }
}

bool SameFile(HANDLE held, const std::wstring& path) {
    FileHandle named(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION a, b;
    return named.valid() && GetFileInformationByHandle(held, &a) &&
           GetFileInformationByHandle(named.get(), &b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// Opens the file the path names for writing, made empty where missing, and
// locks it; where another copy's save moved a new file into its place
// while we waited, the new one is opened and locked in turn. Opening for
// writing is Windows' own check that the user may write the file.
HANDLE OpenLocked(const std::wstring& target, bool* created) {
    const ULONGLONG deadline = GetTickCount64() + kLockWaitMs;
    for (;;) {
        // DELETE, so a file this save made can be taken back on failure.
        HANDLE file = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return file;
        *created = GetLastError() != ERROR_ALREADY_EXISTS;
        if (LockWithin(file, true) && SameFile(file, target)) return file;
        CloseHandle(file);
        if (GetTickCount64() >= deadline) return INVALID_HANDLE_VALUE;
    }
}

// Puts the content in the target's place from a flushed temporary file.
// False where that failed; *refused where it could not even start (the
// directory takes no new file) or the move was refused.
bool ReplaceByMove(const std::wstring& target, DWORD attributes, const std::string& content,
                   bool* refused) {
    SideNames names;
    FileHandle file(StepAllowed(WriteStep::CreateTemporary) ? CreateTemporary(target, &names)
                                                            : INVALID_HANDLE_VALUE);
    if (!file.valid()) {
        *refused = GetLastError() == ERROR_ACCESS_DENIED;
        return false;
    }
    bool written = StepAllowed(WriteStep::WriteTemporary) && WriteAll(file.get(), content) &&
                   StepAllowed(WriteStep::FlushTemporary) && FlushFileBuffers(file.get());
    written = file.Close() && written;
    if (written) KeepVisibility(names.temporary, attributes);
    if (!written || !StepAllowed(WriteStep::Replace)) {
        DeleteFileW(names.temporary.c_str());
        return false;
    }
    if (MoveIntoPlace(names, target, true)) return true;
    const DWORD error = GetLastError();
    *refused = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
               error == ERROR_UNABLE_TO_REMOVE_REPLACED;
    DeleteFileW(names.temporary.c_str());
    return false;
}

// The save proper, on the locked file.
bool EditLocked(const std::wstring& target, HANDLE file, bool created, std::size_t maxBytes,
                const FileChange& change) {
    const auto size = DiskFileSize(file);
    if (!size || *size > maxBytes) return false;
    const auto old = ReadAll(file, static_cast<std::size_t>(*size), maxBytes);
    if (!old) return false;
    const std::optional<std::string> content = change(*old);
    if (!content || content->size() > maxBytes) return false;
    bool refused = false;
    if (ReplaceByMove(target, GetFileAttributesW(target.c_str()), *content, &refused)) return true;
    // A file made empty by this save has no content worth an in-place write.
    return refused && !created && RewriteInPlace(file, *old, *content);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
    FileHandle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return std::nullopt;
    const auto size = DiskFileSize(file.get());
    if (!size || *size > maxBytes || !LockWithin(file.get(), false)) return std::nullopt;
    return ReadAll(file.get(), static_cast<std::size_t>(*size), maxBytes);
}

bool PathExists(const std::string& path) {
    return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool EditFile(const std::string& path, std::size_t maxBytes, const FileChange& change) {
    if (path.empty()) return false;
    const std::wstring target = ReplaceTarget(WidePath(path));
    const DWORD attributes = GetFileAttributesW(target.c_str());
    // A read-only file stays as it is, whoever runs the program.
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
        return false;
    }
    bool created = false;
    FileHandle file(OpenLocked(target, &created));
    if (!file.valid()) return false;
    const bool saved = EditLocked(target, file.get(), created, maxBytes, change);
    if (!saved && created) {
        // Take back the empty file this save made.
        FILE_DISPOSITION_INFO dispose{TRUE};
        SetFileInformationByHandle(file.get(), FileDispositionInfo, &dispose, sizeof dispose);
    }
    return saved;
}

bool ReplaceFile(const std::string& path, const std::string& content) {
    return EditFile(path, std::numeric_limits<std::size_t>::max(),
                    [&content](const std::string&) { return content; });
}

std::string UserAppDataFolder(const std::string& name) {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || appData[0] == L'\0') return "";
    std::string folder = Utf8FromWide(appData);
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + name + "\\";
}

bool IsDirectory(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MayWrite(const std::string& path) {
    const std::wstring wide = WidePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        std::wstring probe = wide;
        if (probe.back() != L'\\' && probe.back() != L'/') probe += L'\\';
        probe += L".pulvik-write-check-" + std::to_wstring(GetCurrentProcessId());
        FileHandle made(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        return made.valid();
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) return false;
    FileHandle file(CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid();
}

bool MakeDirectories(const std::string& path) {
    std::string folder = path;
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    if (folder.empty()) return false;
    if (IsDirectory(folder)) return true;
    const std::size_t slash = folder.find_last_of("\\/");
    if (slash != std::string::npos && slash > 0 && folder[slash - 1] != ':' &&
        !MakeDirectories(folder.substr(0, slash))) {
        return false;
    }
    return CreateDirectoryW(WidePath(folder).c_str(), nullptr) ||
           GetLastError() == ERROR_ALREADY_EXISTS;
}

void SetWriteFaultHook(std::function<bool(WriteStep)> hook) {
    FaultHook() = std::move(hook);
}

}  // namespace pulvik::windowsfiles
