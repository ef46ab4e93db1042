// Whether a program lies in an install tree, the same rule for both
// backends with each one's separator.
#pragma once

#include <functional>
#include <string>

namespace pulvik {

// "<prefix>" plus the separator where the program's folder (ending in the
// separator) is <prefix>/bin/ and <prefix>/share/pulvik/ is a folder; empty
// otherwise.
inline std::string InstallPrefixOf(const std::string& programFolder, char separator,
                                   const std::function<bool(const std::string&)>& isDirectory) {
    const std::string bin = std::string(1, separator) + "bin" + separator;
    if (programFolder.size() <= bin.size() ||
        programFolder.compare(programFolder.size() - bin.size(), bin.size(), bin) != 0) {
        return "";
    }
    const std::string prefix = programFolder.substr(0, programFolder.size() - bin.size() + 1);
    return isDirectory(prefix + "share" + separator + "pulvik") ? prefix : "";
}

}  // namespace pulvik
