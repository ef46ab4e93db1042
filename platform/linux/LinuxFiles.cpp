#include "platform/linux/LinuxFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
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

// Reads to the end, giving up once more than maxBytes arrive.
std::optional<std::string> ReadAll(int fd, std::size_t expected, std::size_t maxBytes) {
    std::string content;
    content.reserve(expected);
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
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

// The mode a newly made file gets from the process's umask. Reading the
// mask sets it briefly; nothing else in the program makes files meanwhile.
mode_t NewFileMode() {
    mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

void FsyncDirectory(const std::string& directory) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a directory; the rename has happened.
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Where the directory takes no new file: overwrite the file itself. Not
// atomic, so a write that fails half way puts the old content back.
bool RewriteInPlace(const std::string& target, const std::string& content) {
    if (!StepAllowed(WriteStep::RewriteInPlace)) return false;
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::optional<std::string> old =
        ReadAll(file.get(), static_cast<std::size_t>(info.st_size), content.size() + (1 << 20));
    if (!old) return false;
    if (WriteAll(file.get(), content, 0) && ::ftruncate(file.get(), content.size()) == 0 &&
        ::fsync(file.get()) == 0) {
        return file.Close();
    }
    WriteAll(file.get(), *old, 0);
    ::ftruncate(file.get(), old->size());
    ::fsync(file.get());
    return false;
}

// Writes the whole content into a new temporary file, flushed to disk with
// the mode and owner of the file it will replace.
bool WriteTemporary(int fd, const std::string& content, const struct stat* old) {
    if (!StepAllowed(WriteStep::WriteTemporary) || !WriteAll(fd, content, 0)) return false;
    if (!StepAllowed(WriteStep::FlushTemporary)) return false;
    // Owner first, since a change of owner may clear the set-id bits.
    // Keeps a user's file theirs when root writes it; refused otherwise.
    if (old) {
        int ignored = ::fchown(fd, old->st_uid, old->st_gid);
        (void)ignored;
    }
    mode_t mode = old ? old->st_mode & 07777 : NewFileMode();
    if (::fchmod(fd, mode) != 0) return false;
    return ::fsync(fd) == 0;
}

// A process killed while it wrote leaves its temporary file behind. Those
// older than a minute can belong to no write still under way: remove them,
// so crashes do not pile files up beside the program.
void RemoveStaleTemporaries(const std::string& directory, const std::string& baseName) {
    std::string prefix = "." + baseName + ".";
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) return;
    std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        std::string path = directory + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            now - info.st_mtime > 60) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(folder);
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
    return ReadAll(file.get(), static_cast<std::size_t>(info.st_size), maxBytes);
}

bool ReplaceFile(const std::string& path, const std::string& content) {
    if (path.empty()) return false;
    std::optional<std::string> target = ResolveTarget(path);
    if (!target) return false;

    struct stat oldInfo;
    bool exists = ::stat(target->c_str(), &oldInfo) == 0;
    if (exists && !S_ISREG(oldInfo.st_mode)) return false;

    std::string directory = DirectoryOf(*target);
    std::string temporary = directory + "/." + BaseNameOf(*target) + ".XXXXXX";
    int fd = StepAllowed(WriteStep::CreateTemporary) ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (fd < 0) {
        bool directoryRefuses = errno == EACCES || errno == EPERM || errno == EROFS;
        return exists && directoryRefuses && RewriteInPlace(*target, content);
    }

    FileDescriptor file(fd);
    bool written = WriteTemporary(file.get(), content, exists ? &oldInfo : nullptr);
    written = file.Close() && written;
    if (!written || !StepAllowed(WriteStep::Rename) ||
        ::rename(temporary.c_str(), target->c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    FsyncDirectory(directory);
    RemoveStaleTemporaries(directory, BaseNameOf(*target));
    return true;
}

void SetWriteFaultHook(std::function<bool(WriteStep)> hook) {
    FaultHook() = std::move(hook);
}

}  // namespace pulvik::linuxfiles
