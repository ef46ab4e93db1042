// A process that dies while it saves the position leaves config.ini whole:
// the old text or the new one, never a mix of the two places. Dying after
// the temporary file is made and before it is renamed (at the write, the
// flush or the rename) leaves that file behind as
// ".config.ini.pulvik-save-XXXXXX"; dying before it is made, or before a
// rewrite in place, leaves nothing, and nothing else is ever left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>

#include "FolderPlatform.h"
#include "RobustnessSupport.h"
#include "platform/linux/LinuxFiles.h"
#include "settings/ConfigFile.h"

namespace pulvik {
namespace {

using linuxfiles::WriteStep;

// config.ini with the given place, among lines the program does not own.
std::string ConfigText(const std::string& top, const std::string& left) {
    return "; mine\r\n[window]\r\nTop=" + top + "\r\nLeft=" + left + "\r\n[about]\r\nLang=da\r\n";
}

const std::string kOld = ConfigText("100", "200");
const std::string kNew = ConfigText("300", "400");

// Temporary files left beside config.ini; fails on any other stray entry.
int LeftoverTemporaries(const std::string& directory) {
    int count = 0;
    for (const std::string& name : test::EntriesOf(directory)) {
        if (name == "config.ini") continue;
        EXPECT_TRUE(test::IsConfigTemporary(name)) << "stray entry " << name;
        ++count;
    }
    return count;
}

struct CrashCase {
    WriteStep step;
    bool refuseNewFiles;  // the directory takes no new file: rewrite in place
    bool temporaryLeft;
};

const CrashCase kCrashCases[] = {
    {WriteStep::CreateTemporary, false, false}, {WriteStep::WriteTemporary, false, true},
    {WriteStep::FlushTemporary, false, true},   {WriteStep::Rename, false, true},
    {WriteStep::RewriteInPlace, true, false},
};

constexpr int kDiedAtStep = 42;
constexpr int kSaveEnded = 43;

// Saves in a child that ends itself at the chosen step.
int SaveAndDieAt(const std::string& folder, const CrashCase& c) {
    pid_t child = ::fork();
    if (child == 0) {
        linuxfiles::SetWriteFaultHook([&](WriteStep step) {
            if (step == c.step) ::_exit(kDiedAtStep);
            return !(c.refuseNewFiles && step == WriteStep::CreateTemporary);
        });
        test::FolderPlatform platform(folder);
        try {
            SavePosition(platform, "300", "400");
        } catch (...) {
        }
        ::_exit(kSaveEnded);
    }
    return test::WaitForChild(child, std::chrono::seconds(10));
}

TEST(CrashDuringSaveTest, DyingAtAnyStepLeavesAWholeFile) {
    for (const CrashCase& c : kCrashCases) {
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(c.step)));
        test::TempDir dir;
        test::WriteBytes(dir / "config.ini", kOld);
        int status = SaveAndDieAt(dir.path(), c);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), kDiedAtStep);
        EXPECT_EQ(test::ReadBytes(dir / "config.ini"), kOld);
        EXPECT_EQ(LeftoverTemporaries(dir.path()), c.temporaryLeft ? 1 : 0);

        // The next start saves as usual beside a leftover.
        test::FolderPlatform platform(dir.path());
        SavePosition(platform, "300", "400");
        EXPECT_EQ(test::ReadBytes(dir / "config.ini"), kNew);
    }
}

#ifdef PULVIK_ROBUSTNESS_SAVER
// Starts the saver loop; its stdout is the returned descriptor.
pid_t StartSaver(const std::string& folder, int& output) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) return -1;
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(channel[1], 1);
        ::execl(PULVIK_ROBUSTNESS_SAVER, PULVIK_ROBUSTNESS_SAVER, folder.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(channel[1]);
    output = channel[0];
    return child;
}

TEST(CrashDuringSaveTest, KilledAtRandomMomentsTheFileStaysWhole) {
    const std::set<std::string> valid = {kOld, kNew};
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);

    test::TempDir dir;
    test::WriteBytes(dir / "config.ini", kOld);
    int leftovers = 0;
    for (int round = 0; round < 200; ++round) {
        int output = -1;
        pid_t saver = StartSaver(dir.path(), output);
        ASSERT_GT(saver, 0);
        char ready = 0;
        bool started = ::read(output, &ready, 1) == 1;
        ::close(output);
        if (started) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        }
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(started) << "the saver failed before its first save, status " << status;

        std::string text = test::ReadBytes(dir / "config.ini");
        ASSERT_EQ(valid.count(text), 1u) << "round " << round << ": " << text;
        // Clear leftovers each round, so each round's check is its own.
        leftovers += LeftoverTemporaries(dir.path());
        for (const std::string& name : test::EntriesOf(dir.path())) {
            if (test::IsConfigTemporary(name)) std::filesystem::remove(dir / name);
        }
    }
    std::cout << "temporary files left by 200 kills: " << leftovers << "\n";
}
#endif

}  // namespace
}  // namespace pulvik
