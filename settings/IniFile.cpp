#include "settings/IniFile.h"

#include <utility>

#include "settings/IniText.h"

namespace pulvik {

std::optional<DecodedText> LoadIniText(Platform& platform, const std::string& fileName) {
    std::optional<std::string> bytes = platform.ReadFile(fileName, kMaxIniFileBytes);
    if (!bytes) return std::nullopt;
    return DecodeFileText(*bytes);
}

TIniFile::TIniFile(Platform& platform, std::string fileName)
    : platform_(platform), fileName_(std::move(fileName)) {}

std::optional<std::string> TIniFile::ReadValue(const std::string& section, const std::string& key) {
    std::optional<DecodedText> loaded = LoadIniText(platform_, fileName_);
    if (!loaded) return std::nullopt;
    return FindIniValue(loaded->text, section, key);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) {
    return ReadValue(section, key).value_or(defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    // A missing file is written anew, as UTF-8 without a mark. One that is
    // there but cannot be read (too large, not a file) is never replaced:
    // its content would be lost.
    std::optional<DecodedText> loaded = LoadIniText(platform_, fileName_);
    if (!loaded && platform_.PathExists(fileName_)) Fail();
    DecodedText file = loaded.value_or(DecodedText{});
    std::optional<std::string> changed = SetIniValue(file.text, section, key, value);
    if (!changed || !platform_.ReplaceFile(fileName_, EncodeFileText(*changed, file.encoding))) {
        Fail();
    }
}

void TIniFile::Fail() const {
    throw EIniFileException("Unable to write to " + fileName_);
}

}  // namespace pulvik
