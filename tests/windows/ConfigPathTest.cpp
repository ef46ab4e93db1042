// config.ini and the language files beside the program, with the paths
// Windows reports.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/windows/WindowsPlatform.h"
#include "settings/ConfigFile.h"
#include "settings/LanguageFile.h"

namespace pulvik {
namespace {

// The real backend with the program placed where a test says, in a folder
// the user may write (a portable copy) unless the test says otherwise.
class ProgramAt : public WindowsPlatform {
  public:
    explicit ProgramAt(std::string path, bool writable = true)
        : path_(std::move(path)), writable_(writable) {}
    std::string ProgramPath() override { return path_; }
    bool MayWrite(const std::string&) override { return writable_; }

  private:
    std::string path_;
    bool writable_;
};

TEST(ConfigPathTest, LiesInTheProgramsFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Program Files\\Pulvik\\pulvik.exe", "C:\\Program Files\\Pulvik\\"},
        {"\\\\server\\share\\pulvik.exe", "\\\\server\\share\\"},
        {"\\\\?\\D:\\a very long\\path\\pulvik.exe", "\\\\?\\D:\\a very long\\path\\"},
        {u8"C:\\Brugere\\Søren\\pulvik.exe", u8"C:\\Brugere\\Søren\\"},
        // A drive-relative name keeps its drive.
        {"C:pulvik.exe", "C:\\"},
    };
    for (const auto& [program, folder] : cases) {
        ProgramAt platform(program);
        EXPECT_EQ(platform.ProgramDirectory(), folder) << program;
        EXPECT_EQ(ConfigFilePath(platform), folder + "config.ini") << program;
        EXPECT_EQ(LanguageFilePath(platform, "da"), folder + "lang\\da.ini") << program;
    }
}

// A copy the user cannot write beside (Program Files) keeps the user's
// settings under %APPDATA%.
TEST(ConfigPathTest, AnInstalledCopyKeepsTheSettingsInTheUsersAppData) {
    ProgramAt platform("C:\\Program Files\\Pulvik\\pulvik.exe", false);
    const std::string appData = platform.UserConfigDirectory();
    ASSERT_FALSE(appData.empty());
    EXPECT_EQ(appData.substr(appData.size() - 8), "\\Pulvik\\");
    EXPECT_EQ(ConfigFilePath(platform), appData + "config.ini");
}

TEST(ConfigPathTest, JoinPathPutsOneSeparatorBetween) {
    ProgramAt platform("C:\\Pulvik\\pulvik.exe");
    EXPECT_EQ(platform.JoinPath("C:\\Pulvik", "lang"), "C:\\Pulvik\\lang");
    EXPECT_EQ(platform.JoinPath("C:\\Pulvik\\", "lang"), "C:\\Pulvik\\lang");
    EXPECT_EQ(platform.JoinPath("C:/Pulvik/", "lang"), "C:/Pulvik/lang");
    EXPECT_EQ(platform.JoinPath("", "config.ini"), "config.ini");
}

}  // namespace
}  // namespace pulvik
