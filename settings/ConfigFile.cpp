#include "settings/ConfigFile.h"

#include "settings/IniFile.h"

namespace pulvik {
namespace {

#ifdef _WIN32
constexpr const char* kDirectorySeparators = "\\/:";
constexpr char kSeparator = '\\';
#else
constexpr const char* kDirectorySeparators = "/";
constexpr char kSeparator = '/';
#endif

const char* const kWindowSection = "window";

}  // namespace

std::string ProgramDirectory(Platform& platform) {
    std::string program = platform.ProgramPath();
    std::size_t last = program.find_last_of(kDirectorySeparators);
    std::string directory = last == std::string::npos ? "" : program.substr(0, last + 1);
    if (directory.empty() || directory.back() != kSeparator) directory += kSeparator;
    return directory;
}

std::string ConfigFilePath(Platform& platform) {
    return ProgramDirectory(platform) + "config.ini";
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
