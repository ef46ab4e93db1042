// config.ini beside the program: the window's stored position.
#pragma once

#include <optional>
#include <string>

#include "platform/Platform.h"

namespace pulvik {

// The program's own directory with a separator at its end, as the platform
// gives it.
std::string ProgramDirectory(Platform& platform);

// Full name of config.ini, built afresh from the program's location at each
// use, so the working directory never matters.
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
