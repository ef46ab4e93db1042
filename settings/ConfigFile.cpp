#include "settings/ConfigFile.h"

#include "settings/IniFile.h"

namespace pulvik {
namespace {

const char* const kWindowSection = "window";

}  // namespace

std::string ProgramDirectory(Platform& platform) {
    return platform.ProgramDirectory();
}

std::string ConfigFilePath(Platform& platform) {
    return platform.JoinPath(platform.ProgramDirectory(), "config.ini");
}

StoredPosition ReadStoredPosition(Platform& platform) {
    TIniFile ini(platform, ConfigFilePath(platform));
    StoredPosition position;
    position.top = ini.ReadValue(kWindowSection, "Top");
    position.left = ini.ReadValue(kWindowSection, "Left");
    return position;
}

void SavePosition(Platform& platform, const std::string& topText, const std::string& leftText) {
    TIniFile ini(platform, ConfigFilePath(platform));
    ini.WriteStrings(kWindowSection, {{"Top", topText}, {"Left", leftText}});
}

}  // namespace pulvik
