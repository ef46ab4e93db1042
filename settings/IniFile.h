// An INI file on disk, reached through the platform. Every read and write
// goes to the file afresh, so a file edited by the user meanwhile is seen
// at once and nothing of it is kept between steps.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "format/Exception.h"
#include "platform/Platform.h"
#include "settings/TextEncoding.h"

namespace pulvik {

// A write to an INI file failed; the message names the file.
class EIniFileException : public Exception {
  public:
    using Exception::Exception;
};

// INI files are small; a larger one counts as unreadable.
constexpr std::size_t kMaxIniFileBytes = 1024 * 1024;

// The file's text decoded to UTF-8, or nothing when it cannot be read.
std::optional<DecodedText> LoadIniText(Platform& platform, const std::string& fileName);

class TIniFile {
  public:
    // Touches no file.
    TIniFile(Platform& platform, std::string fileName);

    // The key's value; nothing when the file, section or key is missing or
    // the file cannot be read.
    std::optional<std::string> ReadValue(const std::string& section, const std::string& key);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue);

    // Sets the key, making the file and section as needed and keeping the
    // rest of the file, its encoding and line endings as they were. Raises
    // EIniFileException "Unable to write to <file name>" on failure, and
    // when the file would grow past what a read takes.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // Sets several keys of one section in one save: a reader sees all of
    // them changed or none. Fails as WriteString does.
    using KeyValues = std::vector<std::pair<std::string, std::string>>;
    void WriteStrings(const std::string& section, const KeyValues& values);

    const std::string& FileName() const { return fileName_; }

  private:
    [[noreturn]] void Fail() const;
    Platform& platform_;
    std::string fileName_;
};

}  // namespace pulvik
