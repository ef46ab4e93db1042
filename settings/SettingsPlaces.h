// Where the program keeps its settings and finds its language files.
//
// A portable copy (the build folder, an unpacked copy) keeps config.ini and
// lang/ beside the program. An installed one (in an install tree
// <prefix>/bin/ beside <prefix>/share/pulvik/, whoever runs it; or where the
// user may write neither the program's folder nor a config.ini in it)
// keeps each user's position in their own config.ini and takes the
// language code and files from the first place that has them.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace pulvik {

struct SettingsPlaces {
    bool installed = false;
    // The config.ini the position is read from and written to; the first
    // place the language code is looked for. Empty where an installed copy
    // finds no folder of the user's.
    std::string configFile;
    // The folder configFile lies in, made at the first save when missing.
    std::string configFolder;
    // Further files the language code is looked for in, in order.
    std::vector<std::string> moreLanguageCodeFiles;
    // The folders <code>.ini is looked for in, in order.
    std::vector<std::string> languageFolders;
};

// Worked out afresh at each use, so a change takes effect at once.
SettingsPlaces FindSettingsPlaces(Platform& platform);

}  // namespace pulvik
