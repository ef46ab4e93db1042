// config.ini: the window's stored position, beside a portable copy or in the
// user's own folder for an installed one (see SettingsPlaces.h).
#pragma once

#include <optional>
#include <string>

#include "platform/Platform.h"

namespace pulvik {

// Full name of the config.ini the position lives in, built afresh from the
// program's location at each use, so the working directory never matters.
// Empty where an installed copy finds no folder of the user's.
std::string ConfigFilePath(Platform& platform);

// The position texts as stored; nothing where the file, section or key is
// missing. The window turns them into numbers.
struct StoredPosition {
    std::optional<std::string> top, left;
};

StoredPosition ReadStoredPosition(Platform& platform);

// Writes window/Top and window/Left together in one save. Raises
// EIniFileException when it fails; the file then stays as it was.
void SavePosition(Platform& platform, const std::string& topText, const std::string& leftText);

}  // namespace pulvik
