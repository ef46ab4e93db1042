#include "settings/LanguageFile.h"

#include <optional>

#include "settings/ConfigFile.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"

namespace pulvik {

const std::array<LanguageKey, kLanguageItemCount> kLanguageKeys = {{
    {"Title", "PulvikFrm"},
    {"Text", "LblWinStartUpInfo"},
    {"Text", "LblWinUpTimeInfo"},
    {"Text", "LblOSInfo"},
    {"Text", "LblCPUInfo"},
    {"Text", "ComputerInfoBox"},
    {"Text", "HDDGroupBox"},
    {"Text", "RamGroupBox"},
    {"Text", "LblKlikInfoHD"},
    {"Text", "LblKlikInfo"},
    {"Text", "TotalLang"},
    {"Text", "LblRAMUse"},
    {"Text", "LblRAMFree"},
    {"Text", "LblDiskFree"},
    {"Text", "LblDiskUse"},
    {"Text", "Days"},
    {"Text", "Hours"},
    {"Text", "Minutes"},
    {"Text", "Sec"},
}};

const char* const kMissingLanguageCode = "Fejl";
const char* const kMissingLanguageText = "LangFejl";

namespace {

// The code is joined into a file name; it must name a file inside lang/.
bool IsSafeLanguageCode(const std::string& code) {
    if (code == "." || code == "..") return false;
    return code.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

std::string LanguageFilePath(Platform& platform, const std::string& code) {
    if (!IsSafeLanguageCode(code)) return "";
    const std::string folder = platform.JoinPath(platform.ProgramDirectory(), "lang");
    return platform.JoinPath(folder, code + ".ini");
}

LanguageTick ReadLanguageTick(Platform& platform) {
    LanguageTick tick;
    tick.langCode = TIniFile(platform, ConfigFilePath(platform))
                        .ReadString("about", "Lang", kMissingLanguageCode);

    std::string path = LanguageFilePath(platform, tick.langCode);
    std::optional<DecodedText> file = path.empty() ? std::nullopt : LoadIniText(platform, path);
    for (std::size_t row = 0; row < kLanguageKeys.size(); ++row) {
        std::optional<std::string> value;
        if (file)
            value = FindIniValue(file->text, kLanguageKeys[row].section, kLanguageKeys[row].key);
        tick.values[row] = value.value_or(kMissingLanguageText);
    }
    return tick;
}

}  // namespace pulvik
