#include "platform/linux/LinuxFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <thread>
#include <utility>

namespace pulvik::linuxfiles {
namespace {

std::function<bool(WriteStep)>& FaultHook() {
    static std::function<bool(WriteStep)> hook;
    return hook;
}

// Asks the test hook whether the step may run; a refused step fails as if
// the system had denied it.
bool StepAllowed(WriteStep step) {
    if (FaultHook() && !FaultHook()(step)) {
        errno = EACCES;
        return false;
    }
    return true;
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the error a delayed write may surface here.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const std::string& content, off_t offset) {
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::pwrite(fd, content.data() + done, content.size() - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads from the start to the end, giving up once more than maxBytes
// arrive.
std::optional<std::string> ReadAll(int fd, std::size_t expected, std::size_t maxBytes) {
    std::string content;
    content.reserve(expected);
    char buffer[65536];
    for (;;) {
        ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(content.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return content;
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > maxBytes) return std::nullopt;
    }
}

// The file a write must replace: the path itself, or the file its chain of
// symlinks ends at, which need not exist yet. Nothing for a loop.
std::optional<std::string> ResolveTarget(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) return current;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return current;
        char target[PATH_MAX];
        ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0) return std::nullopt;
        std::string next(target, static_cast<std::size_t>(length));
        current = !next.empty() && next.front() == '/' ? next : DirectoryOf(current) + "/" + next;
    }
    return std::nullopt;
}

void FsyncDirectory(const std::string& directory) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a directory; the rename has happened.
    if (dir.get() >= 0) ::fsync(dir.get());
}

// How long a save or a read waits for another copy's save to end.
constexpr auto kLockWait = std::chrono::milliseconds(500);
using Clock = std::chrono::steady_clock;

// Takes the flock of the given kind, trying until the deadline. Where the
// file system has no such locks, goes on without one.
bool LockBefore(int fd, int kind, Clock::time_point deadline) {
    for (;;) {
        if (::flock(fd, kind | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a save works on, opened for writing and locked exclusively.
struct LockedFile {
    int fd = -1;
    struct stat info {};
    bool created = false;  // made empty by this save
};

// Opens and locks the file the path names once the lock is had: another
// copy's save may have renamed a new file into its place meanwhile, and
// then the new one is opened and locked in turn. A missing file is made
// empty, so there is something to lock.
std::optional<LockedFile> OpenLocked(const std::string& target) {
    const Clock::time_point deadline = Clock::now() + kLockWait;
    const int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (;;) {
        LockedFile file;
        file.fd = ::open(target.c_str(), flags);
        if (file.fd < 0 && errno == ENOENT) {
            file.fd = ::open(target.c_str(), flags | O_CREAT | O_EXCL, 0666);
            if (file.fd < 0 && errno == EEXIST) continue;
            file.created = file.fd >= 0;
        }
        if (file.fd < 0) return std::nullopt;
        struct stat named;
        if (!LockBefore(file.fd, LOCK_EX, deadline) || ::fstat(file.fd, &file.info) != 0) {
            ::close(file.fd);
            return std::nullopt;
        }
        if (::stat(target.c_str(), &named) == 0 && SameFile(named, file.info)) return file;
        ::close(file.fd);
        if (Clock::now() >= deadline) return std::nullopt;
    }
}

// Overwrites the locked file itself with the whole new content and cuts it
// to its length; readers wait on the lock, so none sees a mix. A write that
// fails half way puts the old content back.
bool RewriteInPlace(int fd, const std::string& old, const std::string& content) {
    if (!StepAllowed(WriteStep::RewriteInPlace)) return false;
    if (WriteAll(fd, content, 0) && ::ftruncate(fd, content.size()) == 0 && ::fsync(fd) == 0) {
        return true;
    }
    WriteAll(fd, old, 0);
    ::ftruncate(fd, old.size());
    ::fsync(fd);
    return false;
}

enum class RenameResult { Done, Failed, Refused };

// Writes the whole content into a new temporary file, flushed to disk with
// the mode and owner of the file it will replace. Refused where the owner
// cannot be kept: the rename would make another user's file ours.
RenameResult WriteTemporary(int fd, const std::string& content, const struct stat& old) {
    if (!StepAllowed(WriteStep::WriteTemporary) || !WriteAll(fd, content, 0)) {
        return RenameResult::Failed;
    }
    if (!StepAllowed(WriteStep::FlushTemporary)) return RenameResult::Failed;
    // Owner first, since a change of owner may clear the set-id bits.
    struct stat made;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        (::fstat(fd, &made) != 0 || made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        return RenameResult::Refused;
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fsync(fd) != 0) return RenameResult::Failed;
    return RenameResult::Done;
}

bool Refusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Puts the content in the target's place by renaming a temporary file
// over it. Refused where the directory takes no new file, the rename is
// not allowed (a sticky directory) or the owner cannot be kept.
RenameResult ReplaceByRename(const std::string& target, const struct stat& old,
                             const std::string& content) {
    std::string directory = DirectoryOf(target);
    std::string temporary = directory + "/" + TemporaryPrefix(BaseNameOf(target)) + "XXXXXX";
    int fd = StepAllowed(WriteStep::CreateTemporary) ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (fd < 0) return Refusal(errno) ? RenameResult::Refused : RenameResult::Failed;

    FileDescriptor file(fd);
    RenameResult written = WriteTemporary(file.get(), content, old);
    if (!file.Close() && written == RenameResult::Done) written = RenameResult::Failed;
    if (written == RenameResult::Done) {
        if (!StepAllowed(WriteStep::Rename)) {
            written = RenameResult::Failed;
        } else if (::rename(temporary.c_str(), target.c_str()) != 0) {
            written = Refusal(errno) ? RenameResult::Refused : RenameResult::Failed;
        }
    }
    if (written != RenameResult::Done) {
        ::unlink(temporary.c_str());
        return written;
    }
    FsyncDirectory(directory);
    return RenameResult::Done;
}

// A process killed while it saved leaves its temporary file behind. Those
// older than a minute can belong to no save still under way: remove them,
// so crashes do not pile files up beside the program. Only regular files
// with this program's own mark in their name are touched; links never.
void RemoveStaleTemporaries(const std::string& directory, const std::string& baseName) {
    const std::string prefix = TemporaryPrefix(baseName);
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        struct stat info;
        if (::fstatat(::dirfd(folder), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && now - info.st_mtime > 60) {
            ::unlinkat(::dirfd(folder), name.c_str(), 0);
        }
    }
    ::closedir(folder);
}

// A file no one may write (no write bit at all) stays as it is, also for
// root, as a read-only file does on Windows; so does one the real user may
// not write.
bool MayWrite(const std::string& target, const struct stat& info) {
    return (info.st_mode & 0222) != 0 && ::access(target.c_str(), W_OK) == 0;
}

// The save proper, on the locked file.
bool EditLocked(const std::string& target, const LockedFile& file, std::size_t maxBytes,
                const FileChange& change) {
    const struct stat& info = file.info;
    if (!S_ISREG(info.st_mode) || !MayWrite(target, info)) return false;
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return false;
    std::optional<std::string> old =
        ReadAll(file.fd, static_cast<std::size_t>(info.st_size), maxBytes);
    if (!old) return false;
    std::optional<std::string> content = change(*old);
    if (!content || content->size() > maxBytes) return false;

    // Another user's file keeps its inode: only root could keep its owner
    // through a rename.
    bool othersFile = info.st_uid != ::geteuid() && ::geteuid() != 0;
    RenameResult renamed =
        othersFile ? RenameResult::Refused : ReplaceByRename(target, info, *content);
    if (renamed == RenameResult::Done) {
        RemoveStaleTemporaries(DirectoryOf(target), BaseNameOf(target));
        return true;
    }
    // A file made empty by this save has no content worth an in-place write.
    return renamed == RenameResult::Refused && !file.created &&
           RewriteInPlace(file.fd, *old, *content);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so a FIFO or device in the file's place cannot hang us.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) return std::nullopt;
    if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return std::nullopt;
    }
    if (!LockBefore(file.get(), LOCK_SH, Clock::now() + kLockWait)) return std::nullopt;
    return ReadAll(file.get(), static_cast<std::size_t>(info.st_size), maxBytes);
}

bool EditFile(const std::string& path, std::size_t maxBytes, const FileChange& change) {
    if (path.empty()) return false;
    std::optional<std::string> target = ResolveTarget(path);
    if (!target) return false;
    std::optional<LockedFile> file = OpenLocked(*target);
    if (!file) return false;
    FileDescriptor closer(file->fd);
    bool saved = EditLocked(*target, *file, maxBytes, change);
    // Take back the empty file this save made, unless another copy has
    // put its own in its place.
    struct stat named;
    if (!saved && file->created && ::stat(target->c_str(), &named) == 0 &&
        SameFile(named, file->info) && named.st_size == 0) {
        ::unlink(target->c_str());
    }
    return saved;
}

bool ReplaceFile(const std::string& path, const std::string& content) {
    return EditFile(path, std::numeric_limits<std::size_t>::max(),
                    [&content](const std::string&) { return content; });
}

bool MayWrite(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) return ::access(path.c_str(), W_OK | X_OK) == 0;
    return MayWrite(path, info);
}

bool MakeDirectories(const std::string& path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty()) return false;
    struct stat info;
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    if (!MakeDirectories(DirectoryOf(folder))) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string TemporaryPrefix(const std::string& baseName) {
    return "." + baseName + ".pulvik-save-";
}

void SetWriteFaultHook(std::function<bool(WriteStep)> hook) {
    FaultHook() = std::move(hook);
}

}  // namespace pulvik::linuxfiles
