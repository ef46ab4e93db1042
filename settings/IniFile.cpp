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
    // A file that cannot be read is written anew, as UTF-8 without a mark.
    DecodedText file = LoadIniText(platform_, fileName_).value_or(DecodedText{});
    std::optional<std::string> changed = SetIniValue(file.text, section, key, value);
    if (!changed || !platform_.ReplaceFile(fileName_, EncodeFileText(*changed, file.encoding))) {
        throw EIniFileException("Unable to write to " + fileName_);
    }
}

}  // namespace pulvik
