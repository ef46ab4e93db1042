// Two copies of the program closing at once, each saving its own place,
// over and over, while a third reads the file: every read and the file at
// the end hold one copy's whole save, never a mix, a cut or NUL padding.
// Both ways of saving are tried: a rename beside the file, and a rewrite in
// place where the folder takes no new file. A large foreign section makes
// each save slow enough for the two to overlap.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <set>
#include <string>

#include "RobustnessSupport.h"
#include "platform/linux/LinuxFiles.h"
#include "settings/IniFile.h"

namespace pulvik {
namespace {

#ifdef PULVIK_ROBUSTNESS_SAVER

std::string ForeignSection() {
    std::string section = "[foreign]\n";
    for (int i = 0; section.size() < 600 * 1024; ++i) {
        section += "key" + std::to_string(i) + "=a value the program does not own\n";
    }
    return section;
}

std::string ConfigText(const std::string& foreign, const std::string& top,
                       const std::string& left) {
    return foreign + "[window]\nTop=" + top + "\nLeft=" + left + "\n";
}

pid_t StartSaver(const std::string& folder, const char* top, const char* left, bool inPlace) {
    pid_t child = ::fork();
    if (child == 0) {
        ::execl(PULVIK_ROBUSTNESS_SAVER, PULVIK_ROBUSTNESS_SAVER, folder.c_str(), top, left, "5",
                inPlace ? "in-place" : "rename", nullptr);
        ::_exit(127);
    }
    return child;
}

bool Ended(pid_t child, int& status) {
    return ::waitpid(child, &status, WNOHANG) == child;
}

TEST(TwoCopiesSaveTest, SavesAtOnceNeverMixTheFile) {
    const std::string foreign = ForeignSection();
    // Places of different lengths, so a mix or a cut shows.
    const std::string first = ConfigText(foreign, "88", "11");
    const std::string second = ConfigText(foreign, "888", "1111");
    const std::string old = ConfigText(foreign, "5", "5");
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "by rename");
        int badReads = 0, badEnds = 0, reads = 0;
        const int kRounds = 30;
        for (int round = 0; round < kRounds; ++round) {
            test::TempDir dir;
            test::WriteBytes(dir / "config.ini", old);
            pid_t a = StartSaver(dir.path(), "88", "11", inPlace);
            pid_t b = StartSaver(dir.path(), "888", "1111", inPlace);
            int statusA = -1, statusB = -1;
            bool endedA = false, endedB = false;
            while (!(endedA && endedB)) {
                endedA = endedA || Ended(a, statusA);
                endedB = endedB || Ended(b, statusB);
                std::optional<std::string> seen =
                    linuxfiles::ReadFile(dir / "config.ini", kMaxIniFileBytes);
                if (!seen) continue;  // held longer than a read waits
                ++reads;
                if (*seen != old && *seen != first && *seen != second) ++badReads;
            }
            EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << statusA;
            EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0) << statusB;
            std::string end = test::ReadBytes(dir / "config.ini");
            if (end != first && end != second) ++badEnds;
            EXPECT_EQ(test::EntriesOf(dir.path()), std::vector<std::string>{"config.ini"});
        }
        EXPECT_EQ(badReads, 0);
        EXPECT_EQ(badEnds, 0);
        std::cout << (inPlace ? "in place: " : "by rename: ") << kRounds << " rounds, " << reads
                  << " reads, " << badReads << " mixed reads, " << badEnds << " mixed files\n";
    }
}

#endif

}  // namespace
}  // namespace pulvik
