// Saving the position where the write cannot go through: a full file
// system, a step the system refuses, a file changed by someone else while
// the program writes.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>

#include "FolderPlatform.h"
#include "RobustnessSupport.h"
#include "platform/linux/LinuxFiles.h"
#include "settings/ConfigFile.h"
#include "settings/IniFile.h"

namespace pulvik {
namespace {

using linuxfiles::WriteStep;

const std::string kOld = "; mine\n[window]\nTop=100\nLeft=200\n[about]\nLang=da\n";
const std::string kNew = "; mine\n[window]\nTop=300\nLeft=400\n[about]\nLang=da\n";

// The failure's text, or "saved" when the save went through.
std::string SaveOutcome(const std::string& folder) {
    test::FolderPlatform platform(folder);
    try {
        SavePosition(platform, "300", "400");
        return "saved";
    } catch (const EIniFileException& failure) {
        return failure.what();
    }
}

class RefusedWriteTest : public testing::Test {
  protected:
    void TearDown() override { linuxfiles::SetWriteFaultHook(nullptr); }
};

TEST_F(RefusedWriteTest, ARefusedStepFailsTheSaveAndKeepsTheOldFile) {
    const std::set<WriteStep> kRefusals[] = {
        {WriteStep::WriteTemporary},
        {WriteStep::FlushTemporary},
        {WriteStep::Rename},
        {WriteStep::CreateTemporary, WriteStep::RewriteInPlace},
    };
    for (const std::set<WriteStep>& refused : kRefusals) {
        SCOPED_TRACE("first refused step " + std::to_string(static_cast<int>(*refused.begin())));
        test::TempDir dir;
        test::WriteBytes(dir / "config.ini", kOld);
        linuxfiles::SetWriteFaultHook([&](WriteStep step) { return refused.count(step) == 0; });
        EXPECT_EQ(SaveOutcome(dir.path()), "Unable to write to " + dir / "config.ini");
        EXPECT_EQ(test::ReadBytes(dir / "config.ini"), kOld);
        EXPECT_EQ(test::EntriesOf(dir.path()), std::vector<std::string>{"config.ini"});
    }
}

TEST_F(RefusedWriteTest, ADirectoryThatTakesNoNewFileIsWrittenInPlace) {
    test::TempDir dir;
    test::WriteBytes(dir / "config.ini", kOld);
    linuxfiles::SetWriteFaultHook(
        [](WriteStep step) { return step != WriteStep::CreateTemporary; });
    EXPECT_EQ(SaveOutcome(dir.path()), "saved");
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), kNew);
    EXPECT_EQ(test::EntriesOf(dir.path()), std::vector<std::string>{"config.ini"});
}

// Someone else rewrites config.ini after the program has read it and before
// it writes. The program's write wins, whole: its text is the one it read
// with its change, and the other change is lost.
TEST_F(RefusedWriteTest, AFileReplacedBetweenReadAndWriteEndsWhole) {
    test::TempDir dir;
    const std::string path = dir / "config.ini";
    test::WriteBytes(path, kOld);
    bool replaced = false;
    linuxfiles::SetWriteFaultHook([&](WriteStep step) {
        if (step == WriteStep::CreateTemporary && !replaced) {
            test::WriteBytes(path, "[other]\nwriter=yes\n");
            replaced = true;
        }
        return true;
    });
    EXPECT_EQ(SaveOutcome(dir.path()), "saved");
    EXPECT_TRUE(replaced);
    EXPECT_EQ(test::ReadBytes(path), kNew);
    EXPECT_EQ(test::EntriesOf(dir.path()), std::vector<std::string>{"config.ini"});
}

// Fills the file system until it takes not one more byte.
bool Fill(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::setvbuf(file, nullptr, _IONBF, 0);
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
    }
    while (std::fwrite("f", 1, 1, file) == 1) {
    }
    bool full = errno == ENOSPC;
    std::fclose(file);
    return full;
}

TEST_F(RefusedWriteTest, AFullFileSystemFailsTheSaveAndKeepsTheOldFile) {
    test::TempDir dir;
    const std::string mountPoint = dir / "small";
    std::filesystem::create_directory(mountPoint);
    test::ChildReport report = test::RunWithPrivateMounts(
        [&]() -> std::string {
            if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
                return "skip: cannot mount a tmpfs here";
            }
            test::WriteBytes(mountPoint + "/config.ini", kOld);
            if (!Fill(mountPoint + "/filler")) return "could not fill the file system";
            std::string faults;
            std::string outcome = SaveOutcome(mountPoint);
            if (outcome != "Unable to write to " + mountPoint + "/config.ini") {
                faults += "save gave: " + outcome + "\n";
            }
            if (test::ReadBytes(mountPoint + "/config.ini") != kOld) faults += "old file lost\n";
            if (test::EntriesOf(mountPoint) != std::vector<std::string>{"config.ini", "filler"}) {
                faults += "a stray file is left\n";
            }
            return faults;
        },
        std::chrono::seconds(20));
    if (report.Skipped()) GTEST_SKIP() << report.text;
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(report.text, "");
}

// A save that would take the file past what a read takes would leave a
// file the program can no longer read: it fails, and the file stays.
TEST_F(RefusedWriteTest, ASaveThatWouldOutgrowTheReadLimitFails) {
    test::TempDir dir;
    std::string big = "[foreign]\n";
    big += "x=" + std::string(1048560 - big.size() - 3, 'y') + "\n";
    ASSERT_EQ(big.size(), 1048560u);
    test::WriteBytes(dir / "config.ini", big);
    EXPECT_EQ(SaveOutcome(dir.path()), "Unable to write to " + dir / "config.ini");
    EXPECT_EQ(test::ReadBytes(dir / "config.ini"), big);
    EXPECT_EQ(test::EntriesOf(dir.path()), std::vector<std::string>{"config.ini"});
}

}  // namespace
}  // namespace pulvik
