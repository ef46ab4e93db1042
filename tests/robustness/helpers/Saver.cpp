// Saves the window position in a loop, so a test can kill it at random
// moments, or run two at once, and look at config.ini meanwhile.
// Usage:
//   robustness_saver <folder>
//       alternates between two places until killed (or for a minute);
//       writes one byte to stdout once the first save is done.
//   robustness_saver <folder> <top> <left> <count> [in-place]
//       saves the one place count times and ends; "in-place" makes the
//       folder refuse new files, so every save rewrites the file itself.
//       Exit status 0 when at least one save went through.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <string>

#include "FolderPlatform.h"
#include "platform/linux/LinuxFiles.h"
#include "settings/ConfigFile.h"
#include "settings/IniFile.h"

namespace {

int AlternateUntilKilled(pulvik::Platform& platform) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (long round = 0; std::chrono::steady_clock::now() < end; ++round) {
        if (round % 2 == 0) {
            pulvik::SavePosition(platform, "300", "400");
        } else {
            pulvik::SavePosition(platform, "100", "200");
        }
        if (round == 0 && ::write(1, "r", 1) != 1) return 3;
    }
    return 0;
}

int SaveRepeatedly(pulvik::Platform& platform, const std::string& top, const std::string& left,
                   int count, bool inPlace) {
    using pulvik::linuxfiles::WriteStep;
    if (inPlace) {
        pulvik::linuxfiles::SetWriteFaultHook(
            [](WriteStep step) { return step != WriteStep::CreateTemporary; });
    }
    // Another copy may hold the file longer than a save waits (a slow
    // machine, a sanitizer build): that save fails as a write failure and
    // leaves the file whole, which is what the test looks at.
    int saved = 0;
    for (int i = 0; i < count; ++i) {
        try {
            pulvik::SavePosition(platform, top, left);
            ++saved;
        } catch (const pulvik::EIniFileException&) {
        }
    }
    return saved > 0 ? 0 : 5;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 5 && argc != 6) return 2;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    pulvik::test::FolderPlatform platform(argv[1]);
    try {
        if (argc == 2) return AlternateUntilKilled(platform);
        bool inPlace = argc == 6 && std::string(argv[5]) == "in-place";
        return SaveRepeatedly(platform, argv[2], argv[3], std::atoi(argv[4]), inPlace);
    } catch (const std::exception&) {
        return 4;
    }
}
