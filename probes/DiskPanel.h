// The texts of the disk space panel, made from the drive's two byte counts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "format/Locale.h"

namespace pulvik {

struct DiskTexts {
    std::string used;
    std::string free;
    std::string total;
};

// Used, free and total space in the unit of code ("B", "KB", "MB", "GB",
// "TB", exact case); nothing for any other code. A count of -1 is a failed
// query and is shown as it is. The total line is totalText directly followed
// by the number, whose pattern begins with a blank. Numbers take the
// locale's separators.
std::optional<DiskTexts> DiskPanelTexts(std::int64_t size, std::int64_t free,
                                        const std::string& code, const std::string& totalText,
                                        const Locale& locale);

// A caption above a disk gauge: the word, a blank and the drive ("/home" or
// "C:").
std::string DriveCaption(const std::string& word, const std::string& drive);

// The width in pixels a text takes in the caption's face.
using TextWidthOf = std::function<int(const std::string&)>;

// The caption above a disk gauge made to fit room pixels: the word and the
// drive where that fits; else the word and a shorter name, the file
// system's label or else the last part of the mount point, cut in the
// middle with "…" while it is still too wide. A word too wide on its own
// keeps just "…" after it.
std::string FittingDriveCaption(const std::string& word, const std::string& drive,
                                const std::string& label, int room, const TextWidthOf& widthOf);

}  // namespace pulvik
