/*
 * Keeps the window's position in config.ini's "window" section through TIniFile. Each call finds
 * the file afresh through FindSettingsPlaces. Reading where no file can be placed gives an empty
 * position; saving there raises.
 */
#include "settings/ConfigFile.h"

#include "settings/IniFile.h"
#include "settings/SettingsPlaces.h"

namespace pulvik {
namespace {

const char* const kWindowSection = "window";

}  // namespace

std::string ConfigFilePath(Platform& platform) {
    return FindSettingsPlaces(platform).configFile;
}

StoredPosition ReadStoredPosition(Platform& platform) {
    StoredPosition position;
    const std::string file = ConfigFilePath(platform);
    // No place for the file: both fields stay empty and no file is touched.
    if (file.empty()) return position;
    TIniFile ini(platform, file);
    position.top = ini.ReadValue(kWindowSection, "Top");
    position.left = ini.ReadValue(kWindowSection, "Left");
    return position;
}

void SavePosition(Platform& platform, const std::string& topText, const std::string& leftText) {
    const SettingsPlaces places = FindSettingsPlaces(platform);
    if (places.configFile.empty()) throw EIniFileException("Unable to write to config.ini");
    // An installed copy's first save makes the user's folder for it.
    if (places.installed) platform.MakeDirectories(places.configFolder);
    TIniFile ini(platform, places.configFile);
    // Both keys go in one WriteStrings call, so they are saved together.
    ini.WriteStrings(kWindowSection, {{"Top", topText}, {"Left", leftText}});
}

}  // namespace pulvik
