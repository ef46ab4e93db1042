// Saves the window position in a loop, alternating between two places, so a
// test can kill it at random moments and look at config.ini each time.
// Usage: robustness_saver <folder>; writes one byte to stdout once the first
// save is done. Ends by itself after a minute in case no one kills it.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <exception>

#include "FolderPlatform.h"
#include "settings/ConfigFile.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    pulvik::test::FolderPlatform platform(argv[1]);
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    try {
        for (long round = 0; std::chrono::steady_clock::now() < end; ++round) {
            if (round % 2 == 0) {
                pulvik::SavePosition(platform, "300", "400");
            } else {
                pulvik::SavePosition(platform, "100", "200");
            }
            if (round == 0 && ::write(1, "r", 1) != 1) return 3;
        }
    } catch (const std::exception&) {
        return 4;
    }
    return 0;
}
