// Reading and atomically replacing files through the wide calls.
#include <gtest/gtest.h>

#include "platform/windows/WideText.h"
#include "platform/windows/WindowsFiles.h"
#include "platform/windows/WindowsHeaders.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using windowsfiles::WriteStep;

// Each test gets a new temporary folder. config_ is built from dir_, which works because members
// initialise in declaration order.
class WindowsFilesTest : public ::testing::Test {
  protected:
    // Clears the fault hook so a refused step from one test cannot carry into the next.
    void TearDown() override { windowsfiles::SetWriteFaultHook(nullptr); }

    // Refuses the one step, as a full disk or a denied rename would.
    static void FailStep(WriteStep failing) {
        // The hook returns true to let a step go ahead. This one refuses only the step equal to
        // failing.
        windowsfiles::SetWriteFaultHook([failing](WriteStep step) { return step != failing; });
    }

    TempDir dir_;
    std::string config_ = dir_ / "config.ini";
};

// After each save, Names() lists only config.ini, so no temporary file is left behind. The shorter
// second content shows no old bytes remain past the new end.
TEST_F(WindowsFilesTest, ReplaceMakesANewFileAndReplacesAnOldOne) {
    ASSERT_TRUE(windowsfiles::ReplaceFile(config_, "[window]\r\nTop=1\r\n"));
    EXPECT_EQ(ReadBytes(config_), "[window]\r\nTop=1\r\n");
    ASSERT_TRUE(windowsfiles::ReplaceFile(config_, "short"));
    EXPECT_EQ(ReadBytes(config_), "short");
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"config.ini"});
}

TEST_F(WindowsFilesTest, ReplaceKeepsTheOldFilesAttributes) {
    WriteBytes(config_, "old");
    const std::wstring wide = WideFromUtf8(config_);
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(windowsfiles::ReplaceFile(config_, "new"));
    EXPECT_EQ(ReadBytes(config_), "new");
    EXPECT_TRUE(GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// Each pass writes the old content again first, so every refused step starts from the same file.
// FailStep replaces the previous pass's hook.
TEST_F(WindowsFilesTest, ARefusedStepLeavesTheOldFileWholeAndNoTemporary) {
    for (WriteStep step :
         {WriteStep::WriteTemporary, WriteStep::FlushTemporary, WriteStep::Replace}) {
        WriteBytes(config_, "[window]\nTop=113\n");
        FailStep(step);
        EXPECT_FALSE(windowsfiles::ReplaceFile(config_, "[window]\nTop=999\n"))
            << static_cast<int>(step);
        EXPECT_EQ(ReadBytes(config_), "[window]\nTop=113\n") << static_cast<int>(step);
        EXPECT_EQ(dir_.Names(), std::vector<std::string>{"config.ini"}) << static_cast<int>(step);
    }
}

// With no config.ini beforehand, a refused Replace must leave the folder empty, including its
// temporary.
TEST_F(WindowsFilesTest, ARefusedStepMakesNoNewFile) {
    FailStep(WriteStep::Replace);
    EXPECT_FALSE(windowsfiles::ReplaceFile(config_, "new"));
    EXPECT_TRUE(dir_.Names().empty());
}

// When creating the temporary is refused, ReplaceFile falls back to rewriting the existing file.
// The shorter "new" checks that the file is cut to the new length.
TEST_F(WindowsFilesTest, AFolderThatTakesNoNewFileGetsTheFileRewrittenInPlace) {
    WriteBytes(config_, "a much longer old content");
    FailStep(WriteStep::CreateTemporary);
    EXPECT_TRUE(windowsfiles::ReplaceFile(config_, "new"));
    EXPECT_EQ(ReadBytes(config_), "new");

    // Without a file to rewrite there is nothing to do.
    EXPECT_FALSE(windowsfiles::ReplaceFile(dir_ / "missing.ini", "new"));

    // With both the temporary and the in-place rewrite refused, there is no way to save. The call
    // fails and keeps the content of the last success.
    windowsfiles::SetWriteFaultHook([](WriteStep step) {
        return step != WriteStep::CreateTemporary && step != WriteStep::RewriteInPlace;
    });
    EXPECT_FALSE(windowsfiles::ReplaceFile(config_, "newer"));
    EXPECT_EQ(ReadBytes(config_), "new");
}

TEST_F(WindowsFilesTest, AReadOnlyFileIsNotReplaced) {
    WriteBytes(config_, "old");
    const std::wstring wide = WideFromUtf8(config_);
    // The attribute is set back to normal after the refused call, before the content is read.
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(windowsfiles::ReplaceFile(config_, "new"));
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(config_), "old");
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"config.ini"});
}

TEST_F(WindowsFilesTest, ADirectoryIsNeitherReadNorReplaced) {
    const std::string folder = dir_ / "config.ini";
    ASSERT_TRUE(CreateDirectoryW(WideFromUtf8(folder).c_str(), nullptr));
    // A folder named config.ini counts as existing for PathExists, but ReadFile and ReplaceFile
    // both refuse it.
    EXPECT_TRUE(windowsfiles::PathExists(folder));
    EXPECT_EQ(windowsfiles::ReadFile(folder, 1 << 20), std::nullopt);
    EXPECT_FALSE(windowsfiles::ReplaceFile(folder, "x"));
}

// The limit is inclusive. A 5-byte file reads with limit 5 but gives nullopt with limit 4, not its
// first four bytes.
TEST_F(WindowsFilesTest, ReadGivesWholeFilesUpToTheLimit) {
    WriteBytes(config_, "12345");
    EXPECT_EQ(windowsfiles::ReadFile(config_, 5), "12345");
    EXPECT_EQ(windowsfiles::ReadFile(config_, 4), std::nullopt);
    EXPECT_TRUE(windowsfiles::PathExists(config_));
    EXPECT_EQ(windowsfiles::ReadFile(dir_ / "missing.ini", 5), std::nullopt);
    EXPECT_FALSE(windowsfiles::PathExists(dir_ / "missing.ini"));
    EXPECT_EQ(windowsfiles::ReadFile("NUL", 5), std::nullopt);
}

TEST_F(WindowsFilesTest, ReadSharesTheFileWithAWriter) {
    WriteBytes(config_, "shared");
    // The writer allows read and write sharing and stays open during the read, so ReadFile must
    // open the file with sharing that tolerates it.
    HANDLE writer = CreateFileW(WideFromUtf8(config_).c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(windowsfiles::ReadFile(config_, 100), "shared");
    CloseHandle(writer);
}

TEST_F(WindowsFilesTest, NamesBeyondAsciiAndBeyondTheOldLengthLimitWork) {
    std::string folder = dir_ / u8"Ærø æøå";
    while (folder.size() < 300) folder += u8"\\ø-folder-with-a-long-name";
    std::error_code error;
    // The folders are built through the "\\?\" prefix because the plain path is at least 300
    // bytes. ReplaceFile and ReadFile get the plain path and must handle its length themselves.
    ASSERT_TRUE(std::filesystem::create_directories(
        std::filesystem::path(WideFromUtf8("\\\\?\\" + folder)), error))
        << error.message();
    const std::string file = folder + u8"\\Indstillinger ü.ini";
    ASSERT_TRUE(windowsfiles::ReplaceFile(file, "[about]\r\nLang=da\r\n"));
    EXPECT_TRUE(windowsfiles::PathExists(file));
    EXPECT_EQ(windowsfiles::ReadFile(file, 100), "[about]\r\nLang=da\r\n");
    ASSERT_TRUE(windowsfiles::ReplaceFile(file, "again"));
    EXPECT_EQ(windowsfiles::ReadFile(file, 100), "again");
}

// Another copy saving holds the file's lock: a save and a read wait half a
// second for it, then give up, changing nothing.
TEST_F(WindowsFilesTest, AFileHeldByAnotherSaveIsLeftAlone) {
    WriteBytes(config_, "old");
    HANDLE holder = CreateFileW(WideFromUtf8(config_).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    OVERLAPPED at{};
    // The lock covers one byte far past the file's end, at 0x40000000 times 2^32. The save and the
    // read below fail only while this byte is locked.
    at.OffsetHigh = 0x40000000;
    ASSERT_TRUE(LockFileEx(holder, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at));
    EXPECT_FALSE(windowsfiles::ReplaceFile(config_, "new"));
    EXPECT_EQ(windowsfiles::ReadFile(config_, 100), std::nullopt);
    // Closing the handle releases the lock. The next replace then succeeds and leaves no temporary
    // file.
    CloseHandle(holder);
    EXPECT_EQ(ReadBytes(config_), "old");
    EXPECT_TRUE(windowsfiles::ReplaceFile(config_, "new"));
    EXPECT_EQ(windowsfiles::ReadFile(config_, 100), "new");
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"config.ini"});
}

TEST_F(WindowsFilesTest, AnEditSeesTheOldContentAndKeepsToTheLimit) {
    WriteBytes(config_, "12345");
    std::string seen;
    // EditFile gives the callback the current content and writes what it returns. With limit 8,
    // the 8-byte result is saved, but the next 9-byte result fails and leaves the file unchanged.
    EXPECT_TRUE(windowsfiles::EditFile(config_, 8, [&](const std::string& old) {
        seen = old;
        return old + "678";
    }));
    EXPECT_EQ(seen, "12345");
    EXPECT_FALSE(
        windowsfiles::EditFile(config_, 8, [](const std::string& old) { return old + "9"; }));
    EXPECT_EQ(ReadBytes(config_), "12345678");
}

}  // namespace
}  // namespace pulvik
