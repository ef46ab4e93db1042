// File reading and writing for the INI files: reads of regular disk files
// only, and writes that never leave a half-written file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace pulvik::windowsfiles {

// The content of a regular disk file of at most maxBytes, else nothing.
// Others may read, write or delete the file meanwhile.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes);

// True when something is at the path.
bool PathExists(const std::string& path);

// Replaces the file from a flushed temporary file in the same directory:
// ReplaceFileW for an existing file (keeping its attributes and access
// rights), a write-through move for a new one; the target of a symbolic
// link is replaced, not the link. Where the directory takes no new file,
// the file is rewritten in place. False on failure, with the old file whole
// and no temporary file left.
bool ReplaceFile(const std::string& path, const std::string& content);

// The steps of a write, for tests that fail it at a chosen step.
enum class WriteStep { CreateTemporary, WriteTemporary, FlushTemporary, Replace, RewriteInPlace };

// Called before each step; returning false makes that step fail. Empty: no
// faults. For tests only.
void SetWriteFaultHook(std::function<bool(WriteStep)> hook);

}  // namespace pulvik::windowsfiles
