/*
 * Reads the language tick. The code comes from about/Lang in the first config file that holds it,
 * or is "Fejl" when none does. The code then picks <code>.ini from the language folders that
 * FindSettingsPlaces works out, and the first file that loads is used. Each of the nineteen rows
 * of kLanguageKeys is looked up in that one decoded text, and a missing file or key gives
 * "LangFejl". The places are worked out again on every call, so nothing is kept between ticks.
 */
#include "settings/LanguageFile.h"

#include <optional>
#include <vector>

#include "settings/ConfigFile.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "settings/SettingsPlaces.h"

namespace pulvik {

// Row i must match the i-th LanguageItem, because LanguageTick::Value indexes values by the
// enumerator's number. The title row is the only one in [Title]; every other row is in [Text].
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
    // The search set is built with an explicit length of 3 so that it really holds the NUL. A
    // plain literal would end at the NUL and let it pass. With this set, "fr" passes, while
    // "../en" and "a\b" fail.
    return code.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Where <code>.ini is looked for, in order; none for a code that could
// reach outside the folders.
std::vector<std::string> LanguageFileCandidates(Platform& platform, const SettingsPlaces& places,
                                                const std::string& code) {
    std::vector<std::string> paths;
    // An unsafe code gives an empty list. The caller then finds no file, so every row takes the
    // default text.
    if (!IsSafeLanguageCode(code)) return paths;
    for (const std::string& folder : places.languageFolders)
        paths.push_back(platform.JoinPath(folder, code + ".ini"));
    return paths;
}

// about/Lang from the first file that has it.
std::string LanguageCode(Platform& platform, const SettingsPlaces& places) {
    std::vector<std::string> files;
    // An installed copy with no user folder has an empty configFile. Skipping it lets the later
    // files still give the code.
    if (!places.configFile.empty()) files.push_back(places.configFile);
    files.insert(files.end(), places.moreLanguageCodeFiles.begin(),
                 places.moreLanguageCodeFiles.end());
    for (const std::string& file : files) {
        // The first file that gives a value wins, even if a later file names another code. A file
        // without the key lets the search go on.
        if (auto code = TIniFile(platform, file).ReadValue("about", "Lang")) return *code;
    }
    return kMissingLanguageCode;
}

}  // namespace

std::string LanguageFilePath(Platform& platform, const std::string& code) {
    std::vector<std::string> paths =
        LanguageFileCandidates(platform, FindSettingsPlaces(platform), code);
    // Only the first folder's path is returned, even when the file lies in a later folder.
    return paths.empty() ? "" : paths.front();
}

LanguageTick ReadLanguageTick(Platform& platform) {
    const SettingsPlaces places = FindSettingsPlaces(platform);
    LanguageTick tick;
    tick.langCode = LanguageCode(platform, places);

    std::optional<DecodedText> file;
    // The loop stops at the first path for which LoadIniText gives text. A file it rejects lets
    // the next folder be tried.
    for (const std::string& path : LanguageFileCandidates(platform, places, tick.langCode)) {
        file = LoadIniText(platform, path);
        if (file) break;
    }
    for (std::size_t row = 0; row < kLanguageKeys.size(); ++row) {
        std::optional<std::string> value;
        if (file)
            value = FindIniValue(file->text, kLanguageKeys[row].section, kLanguageKeys[row].key);
        // When no file was found, every row falls back to kMissingLanguageText, just as a row that
        // the file lacks does.
        tick.values[row] = value.value_or(kMissingLanguageText);
    }
    return tick;
}

}  // namespace pulvik
