/*
 * Decides, on each call, whether this copy runs as installed, and from that which config file,
 * further code files and language folders to use. A portable copy gets only its own folder. An
 * installed copy looks in the user's folders first, then in the program folder, then in
 * <prefix>/share/pulvik when an install prefix is set.
 */
#include "settings/SettingsPlaces.h"

namespace pulvik {
namespace {

const char* const kConfigName = "config.ini";
const char* const kLanguageFolder = "lang";

bool Installed(Platform& platform, const std::string& programFolder) {
    // A non-empty install prefix marks an install tree, whatever the folder's permissions are.
    if (!platform.InstallPrefix().empty()) return true;
    // A copy the user cannot save beside (a root-owned folder, Program
    // Files) is one installed for them.
    return !platform.MayWrite(programFolder) &&
           !platform.MayWrite(platform.JoinPath(programFolder, kConfigName));
}

}  // namespace

SettingsPlaces FindSettingsPlaces(Platform& platform) {
    const std::string programFolder = platform.ProgramDirectory();
    SettingsPlaces places;
    places.installed = Installed(platform, programFolder);
    // In a portable copy every place lies beside the program, and no further code files are
    // searched.
    if (!places.installed) {
        places.configFolder = programFolder;
        places.configFile = platform.JoinPath(programFolder, kConfigName);
        places.languageFolders = {platform.JoinPath(programFolder, kLanguageFolder)};
        return places;
    }

    // This may be empty, in which case configFile stays empty too.
    places.configFolder = platform.UserConfigDirectory();
    if (!places.configFolder.empty())
        places.configFile = platform.JoinPath(places.configFolder, kConfigName);
    // The program folder's config.ini is still searched for the language code, after the user's
    // file.
    places.moreLanguageCodeFiles = {platform.JoinPath(programFolder, kConfigName)};

    const std::string userData = platform.UserDataDirectory();
    if (!userData.empty())
        places.languageFolders.push_back(platform.JoinPath(userData, kLanguageFolder));
    // The user's lang folder comes first, so a user's file overrides the program's file of the
    // same name.
    places.languageFolders.push_back(platform.JoinPath(programFolder, kLanguageFolder));

    const std::string prefix = platform.InstallPrefix();
    if (!prefix.empty()) {
        const std::string shared = platform.JoinPath(platform.JoinPath(prefix, "share"), "pulvik");
        places.moreLanguageCodeFiles.push_back(platform.JoinPath(shared, kConfigName));
        places.languageFolders.push_back(platform.JoinPath(shared, kLanguageFolder));
    }
    return places;
}

}  // namespace pulvik
