// config.ini beside the program, with the paths Windows reports.
#include <gtest/gtest.h>

#include "settings/ConfigFile.h"
#include "support/FakePlatform.h"

namespace pulvik {
namespace {

TEST(ConfigPathTest, LiesInTheProgramsFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Program Files\\Pulvik\\pulvik.exe", "C:\\Program Files\\Pulvik\\config.ini"},
        {"\\\\server\\share\\pulvik.exe", "\\\\server\\share\\config.ini"},
        {"\\\\?\\D:\\a very long\\path\\pulvik.exe", "\\\\?\\D:\\a very long\\path\\config.ini"},
        {u8"C:\\Brugere\\Søren\\pulvik.exe", u8"C:\\Brugere\\Søren\\config.ini"},
        // A drive-relative name keeps its drive.
        {"C:pulvik.exe", "C:\\config.ini"},
    };
    FakePlatform platform;
    for (const auto& [program, config] : cases) {
        platform.programPath = program;
        EXPECT_EQ(ConfigFilePath(platform), config) << program;
    }
}

}  // namespace
}  // namespace pulvik
