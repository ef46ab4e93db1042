// The language tick: the language code from config.ini and the nineteen
// texts of that language's file, read afresh each time.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/Platform.h"

namespace pulvik {

// The rows of a language file, in the order they are read. Scoped, so the
// row names stay free for the window's own components.
enum class LanguageItem {
    PulvikFrm,
    LblWinStartUpInfo,
    LblWinUpTimeInfo,
    LblOSInfo,
    LblCPUInfo,
    ComputerInfoBox,
    HDDGroupBox,
    RamGroupBox,
    LblKlikInfoHD,
    LblKlikInfo,
    TotalLang,
    LblRAMUse,
    LblRAMFree,
    LblDiskFree,
    LblDiskUse,
    Days,
    Hours,
    Minutes,
    Sec,
};

constexpr std::size_t kLanguageItemCount = 19;

struct LanguageKey {
    const char* section;
    const char* key;
};

extern const std::array<LanguageKey, kLanguageItemCount> kLanguageKeys;

// What a tick gives: the code read, and the text of each row, indexed by
// LanguageItem.
struct LanguageTick {
    std::string langCode;
    std::array<std::string, kLanguageItemCount> values;

    const std::string& Value(LanguageItem item) const {
        return values[static_cast<std::size_t>(item)];
    }
};

// Default code when config.ini names none, and default text of a row the
// language file does not give.
extern const char* const kMissingLanguageCode;  // "Fejl"
extern const char* const kMissingLanguageText;  // "LangFejl"

// The first place <code>.ini is looked for (lang/ beside a portable copy),
// or the empty text (a name no file has) for a code that could reach
// outside the language folders: one holding "/", "\" or NUL, or "." or "..".
std::string LanguageFilePath(Platform& platform, const std::string& code);

// Reads about/Lang (from the first config.ini that has it), then each row
// of the language file (from the first folder that has it), the language
// file itself read once.
LanguageTick ReadLanguageTick(Platform& platform);

}  // namespace pulvik
