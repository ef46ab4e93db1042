// Reading the kernel's text files under /proc, whose size the file system
// does not tell in advance.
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
