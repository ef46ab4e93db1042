/*
 * Joins TIniFile to the platform's file calls and the INI text functions. LoadIniText reads at
 * most kMaxIniFileBytes and decodes them to UTF-8. ReadValue loads and decodes the whole file on
 * every call before it looks up one key. Writes hand a change function to platform_.EditFile: the
 * function decodes the old bytes, sets each key with SetIniValue and encodes the result again.
 * When EditFile reports failure, Fail raises.
 */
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
    // FindIniValue runs on the decoded UTF-8 text, never on the raw bytes.
    return FindIniValue(loaded->text, section, key);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) {
    // The default stands in for a missing key as well as for an unreadable file.
    return ReadValue(section, key).value_or(defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    // A single key takes the same path as several, and so fails the same way.
    WriteStrings(section, {{key, value}});
}

void TIniFile::WriteStrings(const std::string& section, const KeyValues& values) {
    // A missing file is written anew, as UTF-8 without a mark. One that is
    // there but cannot be read (too large, not a file, no known encoding)
    // is never replaced: its content would be lost.
    auto change = [&](const std::string& old) -> std::optional<std::string> {
        std::optional<DecodedText> file = DecodeFileText(old);
        if (!file) return std::nullopt;
        // Keys are set in order, each on the text the previous one left; a key given twice ends
        // with its later value.
        for (const auto& [key, value] : values) {
            std::optional<std::string> changed = SetIniValue(file->text, section, key, value);
            // One key that cannot be stored (a line break, or an empty or unusable name) drops the
            // whole change.
            if (!changed) return std::nullopt;
            file->text = std::move(*changed);
        }
        // The text is encoded again in the encoding it was read with.
        return EncodeFileText(file->text, file->encoding);
    };
    if (!platform_.EditFile(fileName_, kMaxIniFileBytes, change)) Fail();
}

void TIniFile::Fail() const {
    throw EIniFileException("Unable to write to " + fileName_);
}

}  // namespace pulvik
