/*
 * Tests the linuxfiles file functions: ReadFile reads only regular files within a size limit, and
 * ReplaceFile writes a marked temporary file and renames it over the target. The tests also check
 * that ReplaceFile keeps mode and owner, writes through symlinks, clears its own old leftovers and
 * falls back to rewriting in place when no temporary can be made. EditFile builds on both with the
 * same limit. SetWriteFaultHook lets a test fail a chosen WriteStep by returning false for it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/linux/LinuxFiles.h"
#include "support/TestFiles.h"

namespace pulvik::linuxfiles {
namespace {

namespace fs = std::filesystem;

class LinuxFilesTest : public ::testing::Test {
  protected:
    // The hook is global; clearing it keeps one test's failure from reaching the next.
    void TearDown() override { SetWriteFaultHook(nullptr); }

    std::vector<std::string> Entries() const { return test::EntriesOf(dir.path()); }

    mode_t ModeOf(const std::string& path) const {
        struct stat info;
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        // Keeps permission, setuid, setgid and sticky bits and drops the file type bits.
        return info.st_mode & 07777;
    }

    ino_t InodeOf(const std::string& path) const {
        struct stat info;
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_ino;
    }

    test::TempDir dir;
};

TEST_F(LinuxFilesTest, ReadsARegularFileUpToTheLimit) {
    test::WriteBytes(dir / "config.ini", "[window]\nTop=1\n");
    // The text is 15 bytes, so a limit of 15 reads it and 14 is one short.
    EXPECT_EQ(ReadFile(dir / "config.ini", 15), "[window]\nTop=1\n");
    EXPECT_EQ(ReadFile(dir / "config.ini", 14), std::nullopt);
    test::WriteBytes(dir / "empty.ini", "");
    // An empty file under a zero limit reads as an empty string, not as missing.
    EXPECT_EQ(ReadFile(dir / "empty.ini", 0), "");
}

TEST_F(LinuxFilesTest, WhatIsNoRegularFileReadsAsMissingWithoutBlocking) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir / "directory");
    // Opening a fifo with no writer for reading would block; getting nullopt shows ReadFile does
    // not wait.
    EXPECT_EQ(ReadFile(dir / "fifo", 1 << 20), std::nullopt);
    EXPECT_EQ(ReadFile(dir / "directory", 1 << 20), std::nullopt);
    EXPECT_EQ(ReadFile("/dev/zero", 1 << 20), std::nullopt);
    EXPECT_EQ(ReadFile(dir / "missing", 1 << 20), std::nullopt);
}

TEST_F(LinuxFilesTest, ReplaceMakesANewFileWithTheUmasksMode) {
    // Umask 027 clears group write and all bits for others, giving 0640; it is restored right
    // after so later tests see the old mask.
    mode_t old = ::umask(027);
    bool replaced = ReplaceFile(dir / "config.ini", "[window]\nTop=1\n");
    ::umask(old);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "[window]\nTop=1\n");
    EXPECT_EQ(ModeOf(dir / "config.ini"), 0640u);
    // Only the target is left: no temporary remains after the rename.
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
}

TEST_F(LinuxFilesTest, ReplaceKeepsTheOldFilesModeAndOwner) {
    const std::string path = dir / "config.ini";
    test::WriteBytes(path, "old");
    ::chmod(path.c_str(), 0604);
    // Only root can give the file away; the owner then stays the user's.
    bool givenAway = ::chown(path.c_str(), 4321, 4321) == 0;
    ASSERT_TRUE(ReplaceFile(path, "new"));
    EXPECT_EQ(test::ReadBytes(path), "new");
    EXPECT_EQ(ModeOf(path), 0604u);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    if (givenAway) {
        EXPECT_EQ(info.st_uid, 4321u);
    }
}

TEST_F(LinuxFilesTest, ReplaceWritesThroughASymlink) {
    fs::create_directory(dir / "real");
    test::WriteBytes(dir / "real/config.ini", "old");
    fs::create_symlink("real/config.ini", dir / "config.ini");
    ASSERT_TRUE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "config.ini"));
    EXPECT_EQ(test::ReadBytes(dir / "real/config.ini"), "new");
}

TEST_F(LinuxFilesTest, DanglingSymlinkMakesItsTargetWhereTheDirectoryExists) {
    fs::create_symlink(dir / "target.ini", dir / "config.ini");
    ASSERT_TRUE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "config.ini"));
    EXPECT_EQ(test::ReadBytes(dir / "target.ini"), "new");

    fs::create_symlink(dir / "nowhere/target.ini", dir / "lost.ini");
    // The link's target folder is missing, so nothing can be made and the link stays as it was.
    EXPECT_FALSE(ReplaceFile(dir / "lost.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "lost.ini"));
}

TEST_F(LinuxFilesTest, ReplaceRefusesWhatIsNoRegularFile) {
    fs::create_directory(dir / "config.ini");
    EXPECT_FALSE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_TRUE(fs::is_directory(dir / "config.ini"));
    // Refused without leaving a temporary beside the folder.
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
}

TEST_F(LinuxFilesTest, FailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
    for (WriteStep failing :
         {WriteStep::WriteTemporary, WriteStep::FlushTemporary, WriteStep::Rename}) {
        test::WriteBytes(dir / "config.ini", "[window]\r\nTop=1\r\n");
        // Each round fails one step, and the old bytes must come back exactly with only the target
        // in the folder.
        SetWriteFaultHook([failing](WriteStep step) { return step != failing; });
        EXPECT_FALSE(ReplaceFile(dir / "config.ini", "new"));
        EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "[window]\r\nTop=1\r\n");
        EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
    }
}

// Only a save's own leftovers go: regular files with the program's mark,
// older than a minute, beside the file that was saved. Look-alikes of the
// user's, links and fresh leftovers stay.
TEST_F(LinuxFilesTest, ReplaceRemovesOnlyItsOwnOldLeftovers) {
    struct Entry {
        const char* name;
        bool old;
        bool removed;
    };
    // Only the first entry is old, carries the mark and belongs to config.ini; one extra
    // character, a fresh time or another file's name keeps the others.
    const Entry kEntries[] = {
        {".config.ini.pulvik-save-Ab12Cd", true, true},
        {".config.ini.pulvik-save-Ef34Gh", false, false},  // a save under way
        {".config.ini.backup", true, false},
        {".config.ini.241216", true, false},
        {".config.ini.pulvik-save-Ab12Cdx", true, false},
        {".other.ini.pulvik-save-Ij56Kl", true, false},
        {".pulvik.ini.backup", true, false},
        {".pulvik.ini.old123", true, false},
    };
    for (const Entry& entry : kEntries) test::WriteBytes(dir / entry.name, "mine");
    // Index 0 leaves the access time alone, and index 1 sets the modification time an hour back,
    // past the one-minute age.
    struct timespec hourAgo[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    for (const Entry& entry : kEntries) {
        if (entry.old) {
            ASSERT_EQ(::utimensat(AT_FDCWD, (dir / entry.name).c_str(), hourAgo, 0), 0);
        }
    }
    // A link with the mark is never followed nor removed.
    fs::create_symlink("victim", dir / ".config.ini.pulvik-save-Mn78Op");
    test::WriteBytes(dir / "victim", "mine");
    // AT_SYMLINK_NOFOLLOW ages the link itself, so it is old and marked yet must still stay.
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / ".config.ini.pulvik-save-Mn78Op").c_str(), hourAgo,
                          AT_SYMLINK_NOFOLLOW),
              0);

    EXPECT_TRUE(ReplaceFile(dir / "config.ini", "new"));
    // Saved through a link, the target's folder is cleaned by the target's name.
    fs::create_symlink("pulvik.ini", dir / "link.ini");
    // Cleans by the target name pulvik.ini; its two look-alikes lack the mark and stay.
    EXPECT_TRUE(ReplaceFile(dir / "link.ini", "new"));

    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(fs::exists(dir / entry.name), !entry.removed);
    }
    EXPECT_TRUE(fs::is_symlink(dir / ".config.ini.pulvik-save-Mn78Op"));
    // The victim's content is unchanged, so the marked link was not followed.
    EXPECT_EQ(test::ReadBytes(dir / "victim"), "mine");
}

TEST_F(LinuxFilesTest, TemporaryFilesCarryTheProgramsMark) {
    std::vector<std::string> seen;
    // At Rename the temporary still sits beside the target, so Entries lists it.
    SetWriteFaultHook([&](WriteStep step) {
        if (step == WriteStep::Rename) seen = Entries();
        return true;
    });
    ASSERT_TRUE(ReplaceFile(dir / "config.ini", "new"));
    seen.erase(std::remove(seen.begin(), seen.end(), "config.ini"), seen.end());
    ASSERT_EQ(seen.size(), 1u);
    // rfind at position 0 tests that the name starts with the prefix.
    EXPECT_EQ(seen.front().rfind(TemporaryPrefix("config.ini"), 0), 0u) << seen.front();
}

TEST_F(LinuxFilesTest, EditSeesTheOldContentAndRefusesWhatGrowsPastTheLimit) {
    test::WriteBytes(dir / "config.ini", "12345");
    std::string seen;
    // 5 old bytes plus 3 makes 8, just within the limit.
    EXPECT_TRUE(EditFile(dir / "config.ini", 8, [&](const std::string& old) {
        seen = old;
        return old + "678";
    }));
    EXPECT_EQ(seen, "12345");
    // 9 bytes passes 8, so nothing is written.
    EXPECT_FALSE(EditFile(dir / "config.ini", 8, [](const std::string& old) { return old + "9"; }));
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "12345678");
    // Already past the limit: not even read, never replaced.
    EXPECT_FALSE(EditFile(dir / "config.ini", 7, [](const std::string&) { return "x"; }));
    // Nothing from the change leaves the file, and a missing one missing.
    EXPECT_FALSE(EditFile(dir / "config.ini", 8, [](const std::string&) { return std::nullopt; }));
    // A nullopt change writes nothing, so a missing file stays missing.
    EXPECT_FALSE(EditFile(dir / "new.ini", 8, [](const std::string&) { return std::nullopt; }));
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "12345678");
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
}

TEST_F(LinuxFilesTest, AFileNoOneMayWriteIsNeverReplaced) {
    test::WriteBytes(dir / "config.ini", "old");
    ::chmod((dir / "config.ini").c_str(), 0444);
    // Refused even where permissions would not stop the caller, and the mode stays 0444.
    EXPECT_FALSE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "old");
    EXPECT_EQ(ModeOf(dir / "config.ini"), 0444u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
}

// Another copy holding the file: a save and a read wait half a second for
// it, then give up, changing nothing.
TEST_F(LinuxFilesTest, AFileHeldByAnotherSaveIsLeftAlone) {
    test::WriteBytes(dir / "config.ini", "old");
    // flock locks belong to open file descriptions, so ReplaceFile's own open conflicts with this
    // one even in the same process.
    int holder = ::open((dir / "config.ini").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    EXPECT_FALSE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_EQ(ReadFile(dir / "config.ini", 100), std::nullopt);
    ::close(holder);
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
    // Closing the holder drops the lock, and both calls succeed again.
    EXPECT_TRUE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_EQ(ReadFile(dir / "config.ini", 100), "new");
}

// Runs the save as an unprivileged user in a child process; tests run as
// root, where permissions do not bite. The child's exit status: 0 saved,
// 1 refused.
int SaveAsUser(uid_t uid, const std::string& path) {
    // The child sets the group before the user, since after dropping root it could no longer
    // change the group; exit 2 marks a failed switch.
    pid_t child = ::fork();
    if (child == 0) {
        if (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0) ::_exit(2);
        ::_exit(ReplaceFile(path, "new") ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // -1 if the child ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whose file it is and who may write it, as an ordinary user meets it.
TEST_F(LinuxFilesTest, AnotherUsersFileStaysTheirsOrStaysAsItWas) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    constexpr uid_t kUser = 65534, kOther = 65533;
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        mode_t fileMode;
        uid_t fileOwner;
        bool saved;
    };
    // A file the user may write but cannot replace by rename must be written in place, so its
    // owner and inode stay; read-only files are refused whoever owns them.
    const Case kCases[] = {
        {"the user's folder, another's read-only file", 0755, kUser, 0644, kOther, false},
        {"the user's folder, another's writable file", 0755, kUser, 0666, kOther, true},
        {"a sticky shared folder, another's writable file", 01777, 0, 0666, kOther, true},
        {"the user's folder, the user's read-only file", 0755, kUser, 0444, kUser, false},
        {"the user's folder, the user's own file", 0755, kUser, 0644, kUser, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir / "folder";
        fs::remove_all(folder);
        fs::create_directory(folder);
        const std::string path = folder + "/config.ini";
        test::WriteBytes(path, "old");
        ASSERT_EQ(::chown(path.c_str(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        // Lets the unprivileged child search into the test folder.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const ino_t inode = InodeOf(path);

        EXPECT_EQ(SaveAsUser(kUser, path), c.saved ? 0 : 1);
        EXPECT_EQ(test::ReadBytes(path), c.saved ? "new" : "old");
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, c.fileOwner);
        EXPECT_EQ(info.st_mode & 07777, c.fileMode);
        if (c.fileOwner != kUser) {
            // The same inode shows the content went into the existing file, not a renamed new one.
            EXPECT_EQ(info.st_ino, inode);
        }
        // One entry left: no temporary is left behind in any case.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

TEST_F(LinuxFilesTest, DirectoryRefusingANewFileRewritesInPlace) {
    test::WriteBytes(dir / "config.ini", "a longer old content");
    ino_t inode = InodeOf(dir / "config.ini");
    // With CreateTemporary failing, the 20-byte old text must be cut to "new" in the same inode,
    // not merely overwritten at the front.
    SetWriteFaultHook([](WriteStep step) { return step != WriteStep::CreateTemporary; });
    ASSERT_TRUE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "new");
    EXPECT_EQ(InodeOf(dir / "config.ini"), inode);
}

TEST_F(LinuxFilesTest, NeitherWayOpenFailsAndChangesNothing) {
    test::WriteBytes(dir / "config.ini", "old");
    SetWriteFaultHook([](WriteStep step) {
        // Both ways failing returns false with the old content intact.
        return step != WriteStep::CreateTemporary && step != WriteStep::RewriteInPlace;
    });
    EXPECT_FALSE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "old");
    // Without an old file there is nothing to rewrite in place.
    SetWriteFaultHook([](WriteStep step) { return step != WriteStep::CreateTemporary; });
    // No old file to rewrite, so nothing is made.
    EXPECT_FALSE(ReplaceFile(dir / "missing.ini", "new"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
}

// A file size limit makes real writes fail half way, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ kills a process passing RLIMIT_FSIZE; ignored, the write fails
        // instead.
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        // Lowers the soft limit only and keeps the hard one, so the destructor can restore the old
        // limit.
        rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

TEST_F(LinuxFilesTest, WriteFailingHalfWayLeavesTheOldFile) {
    const std::string old = "[window]\nTop=1\n";
    // 100 bytes pass the 50-byte limit, while the 15-byte old text fits under it.
    const std::string tooLong(100, 'x');
    test::WriteBytes(dir / "config.ini", old);
    {
        FileSizeLimit limit(50);
        EXPECT_FALSE(ReplaceFile(dir / "config.ini", tooLong));
    }
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});

    // The same in place: the old text is put back.
    SetWriteFaultHook([](WriteStep step) { return step != WriteStep::CreateTemporary; });
    {
        // Rewriting in place passes the limit after the old text was changed, so it must be put
        // back.
        FileSizeLimit limit(50);
        EXPECT_FALSE(ReplaceFile(dir / "config.ini", tooLong));
    }
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), old);
}

}  // namespace
}  // namespace pulvik::linuxfiles
