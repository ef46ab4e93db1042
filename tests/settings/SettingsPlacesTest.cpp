/*
 * Checks where the settings code looks for its files. It runs FindSettingsPlaces, ConfigFilePath,
 * SavePosition, ReadStoredPosition and ReadLanguageTick against a FakePlatform, whose files map,
 * readOnlyPaths set and path fields the code reads instead of the disk. Each test builds a fresh
 * FakePlatform, sets only the fields its case needs, calls the settings code, and then inspects
 * platform.files or platform.calls. The cases set a copy that keeps config.ini beside the program
 * against an installed copy that keeps each user's settings in the user's own folder.
 */
#include <gtest/gtest.h>

#include "settings/ConfigFile.h"
#include "settings/IniFile.h"
#include "settings/LanguageFile.h"
#include "settings/SettingsPlaces.h"
#include "support/FakePlatform.h"

namespace pulvik {
namespace {

// The first test never sets programPath, yet expects config.ini in this folder for a copy that is
// not installed, so kBesideProgram must stay this folder plus config.ini.
const std::string kProgramFolder = "/opt/pulvik/";
const std::string kBesideProgram = "/opt/pulvik/config.ini";
// The user's config path that these tests expect for an installed copy whenever
// userConfigDirectory is left as it is.
const std::string kUserConfig = "/home/user/.config/pulvik/config.ini";

// One row of the mode table: what the program folder and config.ini allow, whether the install
// prefix covers the program, and the installed flag expected from that.
struct ModeCase {
    const char* what;
    bool folderWritable;
    bool configExists, configWritable;
    bool inInstallTree;
    bool installed;
};

TEST(SettingsPlacesTest, AnInstalledCopyKeepsEachUsersSettingsInTheirOwnFolder) {
    // A copy counts as installed when it sits under the install prefix, or when nothing beside it
    // could be saved. For example, a read-only folder with a writable config.ini stays portable,
    // but a read-only folder with no config.ini, or with a read-only one, is installed.
    const ModeCase kCases[] = {
        {"a writable folder", true, false, false, false, false},
        {"a writable folder, a read-only config.ini", true, true, false, false, false},
        {"a read-only folder, a writable config.ini", false, true, true, false, false},
        {"a read-only folder, no config.ini", false, false, false, false, true},
        {"a read-only folder, a read-only config.ini", false, true, false, false, true},
        {"an install tree, writable or not", true, true, true, true, true},
    };
    for (const ModeCase& c : kCases) {
        SCOPED_TRACE(c.what);
        FakePlatform platform;
        // Read-only is given per path, so the folder and the file beside it are judged apart.
        if (!c.folderWritable) platform.readOnlyPaths.insert(kProgramFolder);
        // Only the file's existence matters to the mode; its contents are never checked here.
        if (c.configExists) platform.files[kBesideProgram] = "[about]\nLang=en\n";
        // A config.ini that does not exist is still marked read-only; the first row shows this
        // alone does not make the copy installed.
        if (!c.configWritable) platform.readOnlyPaths.insert(kBesideProgram);
        if (c.inInstallTree) platform.installPrefix = "/opt/";
        SettingsPlaces places = FindSettingsPlaces(platform);
        EXPECT_EQ(places.installed, c.installed);
        // The expected path follows from the installed flag alone: the user's file when installed,
        // the one beside the program otherwise.
        EXPECT_EQ(places.configFile, c.installed ? kUserConfig : kBesideProgram);
        // ConfigFilePath must name the same file that FindSettingsPlaces chose.
        EXPECT_EQ(ConfigFilePath(platform), places.configFile);
    }
}

// The prefix covers programPath, so the copy is installed and saves must go to the user's folder.
TEST(SettingsPlacesTest, AnInstalledCopysFirstSaveMakesTheUsersFolder) {
    FakePlatform platform;
    platform.installPrefix = "/usr/";
    platform.programPath = "/usr/bin/pulvik";
    platform.files[kBesideProgram] = "[window]\nTop=1\nLeft=2\n";
    SavePosition(platform, "113", "217");
    // The folder is made before the file is edited, and no other platform call may happen between
    // or after them.
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"MakeDirectories /home/user/.config/pulvik/",
                                        "EditFile " + kUserConfig}));
    // The user's new file holds only the saved values, not copies of what the other config.ini
    // stored.
    EXPECT_EQ(platform.files[kUserConfig], "[window]\nTop=113\nLeft=217\n");
    EXPECT_EQ(ReadStoredPosition(platform).top, "113");
    // Nothing is written into the install tree.
    EXPECT_EQ(platform.files.count("/usr/bin/config.ini"), 0u);
    // The config.ini outside the install tree is left byte for byte as it was.
    EXPECT_EQ(platform.files[kBesideProgram], "[window]\nTop=1\nLeft=2\n");
}

// With an empty user folder, reading finds no position and saving throws EIniFileException rather
// than falling back to another place.
TEST(SettingsPlacesTest, AnInstalledCopyWithNoFolderOfTheUsersStoresNothing) {
    FakePlatform platform;
    platform.installPrefix = "/usr/";
    platform.userConfigDirectory = "";
    EXPECT_EQ(ReadStoredPosition(platform).top, std::nullopt);
    EXPECT_THROW(SavePosition(platform, "1", "2"), EIniFileException);
}

// An installed copy takes the language code from the user's file, else
// from a config.ini beside the program, else from the installed default;
// the language file from the user's own translations, else lang/ beside
// the program, else the installed ones.
TEST(SettingsPlacesTest, AnInstalledCopyLooksForTheLanguageInOrder) {
    const std::string kUserLang = "/home/user/.local/share/pulvik/lang/";
    const std::string kSharedConfig = "/usr/share/pulvik/config.ini";
    const std::string kSharedLang = "/usr/share/pulvik/lang/";
    const std::string kBeside = "/usr/bin/config.ini";
    FakePlatform platform;
    platform.installPrefix = "/usr/";
    platform.programPath = "/usr/bin/pulvik";
    // At first only the installed config and languages exist, so the code comes from the shared
    // config.
    platform.files[kSharedConfig] = "[about]\nLang=da\n";
    platform.files[kSharedLang + "da.ini"] = "[Title]\nPulvikFrm=shared da\n";
    platform.files[kSharedLang + "en.ini"] = "[Title]\nPulvikFrm=shared en\n";
    platform.files[kSharedLang + "sv.ini"] = "[Title]\nPulvikFrm=shared sv\n";
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "shared da");

    platform.files[kBeside] = "[about]\nLang=en\n";
    // The config beside the program now gives the code, but with no lang/ beside it the file still
    // comes from the shared folder.
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "shared en");
    platform.files["/usr/bin/lang/en.ini"] = "[Title]\nPulvikFrm=beside en\n";
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "beside en");

    // The user's own config outranks both other configs; sv.ini then comes from the shared folder
    // until the user's own copy appears.
    platform.files[kUserConfig] = "[about]\nLang=sv\n";
    EXPECT_EQ(ReadLanguageTick(platform).langCode, "sv");
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "shared sv");
    platform.files[kUserLang + "sv.ini"] = "[Title]\nPulvikFrm=my own sv\n";
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "my own sv");

    // A code that reaches outside the folders names no file anywhere.
    platform.files[kUserConfig] = "[about]\nLang=../lang/sv\n";
    // With no usable file, the item's value is the one this test expects when no language file was
    // found.
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "LangFejl");
}

}  // namespace
}  // namespace pulvik
