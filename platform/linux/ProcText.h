// Reading small system text files to their end: the kernel's files under
// /proc, whose size stat does not tell, and files such as /etc/os-release.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace pulvik {

// The whole text read to its end, or nothing when the file cannot be
// opened or read or is longer than maxBytes.
std::optional<std::string> ReadProcText(const std::string& path, std::size_t maxBytes);

// The same for a file already open; reads from its start.
std::optional<std::string> ReadProcText(int fd, std::size_t maxBytes);

}  // namespace pulvik
