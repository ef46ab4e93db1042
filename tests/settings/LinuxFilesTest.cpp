/*
 * Tests the Linux file primitives against a real temporary directory. ReadFile returns nullopt for
 * anything that isn't a regular file or that exceeds its byte limit. ReplaceFile writes a
 * temporary beside the target, flushes it and renames it over the target; when the temporary can't
 * be created it rewrites the old file in place. SetWriteFaultHook lets a test make a chosen
 * WriteStep fail, and a real file size limit makes writes fail part way. Across these cases the
 * old content survives any failure and no temporary file is left behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <set>

#include "SettingsTestFiles.h"
#include "platform/linux/LinuxFiles.h"

namespace pulvik::linuxfiles {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory, and TearDown removes the fault hook so it can't carry over
// into later tests.
class LinuxFilesTest : public ::testing::Test {
  protected:
    void TearDown() override { SetWriteFaultHook(nullptr); }

    // Lists dot files too, which is how the tests catch leftover temporaries.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    mode_t ModeOf(const std::string& path) const {
        struct stat info;
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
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
    EXPECT_EQ(ReadFile(dir / "config.ini", 15), "[window]\nTop=1\n");
    // The limit is inclusive: a 15-byte file reads with a limit of 15 and reads as missing with
    // 14.
    EXPECT_EQ(ReadFile(dir / "config.ini", 14), std::nullopt);
    test::WriteBytes(dir / "empty.ini", "");
    EXPECT_EQ(ReadFile(dir / "empty.ini", 0), "");
}

// A FIFO with no writer would block a plain open for reading, and /dev/zero never ends, so both
// must be turned away before any read starts.
TEST_F(LinuxFilesTest, WhatIsNoRegularFileReadsAsMissingWithoutBlocking) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir / "directory");
    EXPECT_EQ(ReadFile(dir / "fifo", 1 << 20), std::nullopt);
    EXPECT_EQ(ReadFile(dir / "directory", 1 << 20), std::nullopt);
    EXPECT_EQ(ReadFile("/dev/zero", 1 << 20), std::nullopt);
    EXPECT_EQ(ReadFile(dir / "missing", 1 << 20), std::nullopt);
}

// A new file gets 0666 with the umask taken off: 0666 & ~027 = 0640.
TEST_F(LinuxFilesTest, ReplaceMakesANewFileWithTheUmasksMode) {
    mode_t old = ::umask(027);
    bool replaced = ReplaceFile(dir / "config.ini", "[window]\nTop=1\n");
    ::umask(old);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "[window]\nTop=1\n");
    EXPECT_EQ(ModeOf(dir / "config.ini"), 0640u);
    EXPECT_EQ(Entries(), std::set<std::string>{"config.ini"});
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

// The link itself stays; it is the file it points to that gets the new content.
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
    // With the target's directory missing the write fails and the link is left as it was.
    EXPECT_FALSE(ReplaceFile(dir / "lost.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "lost.ini"));
}

TEST_F(LinuxFilesTest, ReplaceRefusesWhatIsNoRegularFile) {
    fs::create_directory(dir / "config.ini");
    EXPECT_FALSE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_TRUE(fs::is_directory(dir / "config.ini"));
    EXPECT_EQ(Entries(), std::set<std::string>{"config.ini"});
}

// The hook returns false for the step named in `failing`, which makes only that step fail; each
// step is tried in turn against a fresh old file.
TEST_F(LinuxFilesTest, FailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
    for (WriteStep failing :
         {WriteStep::WriteTemporary, WriteStep::FlushTemporary, WriteStep::Rename}) {
        test::WriteBytes(dir / "config.ini", "[window]\r\nTop=1\r\n");
        SetWriteFaultHook([failing](WriteStep step) { return step != failing; });
        EXPECT_FALSE(ReplaceFile(dir / "config.ini", "new"));
        EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "[window]\r\nTop=1\r\n");
        EXPECT_EQ(Entries(), std::set<std::string>{"config.ini"});
    }
}

// Only our own old temporary is removed: the fresh one may belong to a write still in progress,
// and the other file's temporary is not ours even though it is old.
TEST_F(LinuxFilesTest, ReplaceRemovesTemporariesLeftByAnEarlierCrash) {
    test::WriteBytes(dir / ".config.ini.Ab12Cd", "stale");
    test::WriteBytes(dir / ".config.ini.Ef34Gh", "being written now");
    test::WriteBytes(dir / ".other.ini.Ij56Kl", "not ours");
    // UTIME_OMIT leaves the access time alone, and the modification time is set to an hour ago.
    struct timespec old[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    for (const char* name : {".config.ini.Ab12Cd", ".other.ini.Ij56Kl"}) {
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / name).c_str(), old, 0), 0);
    }
    EXPECT_TRUE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_EQ(Entries(),
              (std::set<std::string>{"config.ini", ".config.ini.Ef34Gh", ".other.ini.Ij56Kl"}));
}

// The same inode proves an in-place rewrite, and the shorter new text shows that the longer old
// tail was cut off.
TEST_F(LinuxFilesTest, DirectoryRefusingANewFileRewritesInPlace) {
    test::WriteBytes(dir / "config.ini", "a longer old content");
    ino_t inode = InodeOf(dir / "config.ini");
    SetWriteFaultHook([](WriteStep step) { return step != WriteStep::CreateTemporary; });
    ASSERT_TRUE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "new");
    EXPECT_EQ(InodeOf(dir / "config.ini"), inode);
}

TEST_F(LinuxFilesTest, NeitherWayOpenFailsAndChangesNothing) {
    test::WriteBytes(dir / "config.ini", "old");
    SetWriteFaultHook([](WriteStep step) {
        return step != WriteStep::CreateTemporary && step != WriteStep::RewriteInPlace;
    });
    EXPECT_FALSE(ReplaceFile(dir / "config.ini", "new"));
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), "old");
    // Without an old file there is nothing to rewrite in place.
    SetWriteFaultHook([](WriteStep step) { return step != WriteStep::CreateTemporary; });
    // A missing file can't be rewritten in place, so the write fails and nothing is created.
    EXPECT_FALSE(ReplaceFile(dir / "missing.ini", "new"));
    EXPECT_EQ(Entries(), std::set<std::string>{"config.ini"});
}

// A file size limit makes real writes fail half way, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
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
    const std::string tooLong(100, 'x');
    test::WriteBytes(dir / "config.ini", old);
    {
        FileSizeLimit limit(50);
        // 100 bytes exceed the 50-byte limit, so the temporary can't be written in full.
        EXPECT_FALSE(ReplaceFile(dir / "config.ini", tooLong));
    }
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), old);
    EXPECT_EQ(Entries(), std::set<std::string>{"config.ini"});

    // The same in place: the old text is put back.
    SetWriteFaultHook([](WriteStep step) { return step != WriteStep::CreateTemporary; });
    {
        FileSizeLimit limit(50);
        EXPECT_FALSE(ReplaceFile(dir / "config.ini", tooLong));
    }
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), old);
}

}  // namespace
}  // namespace pulvik::linuxfiles
