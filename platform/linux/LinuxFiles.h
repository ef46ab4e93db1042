// File reading and writing for the INI files: reads that never block on a
// FIFO or device, and writes that never leave a half-written file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace pulvik::linuxfiles {

// The content of a regular file of at most maxBytes, else nothing.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes);

// Replaces the file in one rename from a flushed temporary file in the same
// directory (keeping permissions, following a symlink to its target), or
// rewrites it in place where the directory takes no new file. False on
// failure, with the old file whole and no temporary file left.
bool ReplaceFile(const std::string& path, const std::string& content);

// The steps of a write, for tests that fail or stop it at a chosen step.
enum class WriteStep { CreateTemporary, WriteTemporary, FlushTemporary, Rename, RewriteInPlace };

// Called before each step; returning false makes that step fail. Empty: no
// faults. For tests only.
void SetWriteFaultHook(std::function<bool(WriteStep)> hook);

}  // namespace pulvik::linuxfiles
