// File reading and writing for the INI files: reads of regular disk files
// only, and writes that never leave a half-written file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace pulvik::windowsfiles {

// The content of a regular disk file of at most maxBytes, else nothing.
// Others may read, write or delete the file meanwhile; a save of ours
// under way is waited for half a second, then the read gives nothing.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes);

// True when something is at the path.
bool PathExists(const std::string& path);

// Gives the file's current content (empty for a missing file) and returns
// the new content, or nothing to leave the file as it is.
using FileChange = std::function<std::optional<std::string>(const std::string& old)>;

// Saves the file as one step: under an exclusive lock taken within half a
// second, reads it, asks change for the new content and puts that in the
// file's place from a flushed temporary file in the same directory:
// ReplaceFileW (keeping attributes and access rights); the target of a
// symbolic link is replaced, not the link. Where the directory takes no new
// file or the move is refused, the file is rewritten in place. False, with
// the file as it was, when it is no regular file, is read-only or may not
// be written by the user, is larger than maxBytes or would become so, when
// change gives nothing, or when a step fails; no temporary file is left.
bool EditFile(const std::string& path, std::size_t maxBytes, const FileChange& change);

// Replaces the file's whole content; EditFile without a size limit.
bool ReplaceFile(const std::string& path, const std::string& content);

// The user's roaming application-data folder with the given folder in it
// and a separator at its end ("C:\Users\x\AppData\Roaming\Pulvik\");
// empty where the system names none.
std::string UserAppDataFolder(const std::string& name);

bool IsDirectory(const std::string& path);

// True when the user may write the file (not read-only, and it opens for
// writing) or make a file in the folder (one is made and removed again):
// Windows' own answer for this user, whatever the file's rights say.
bool MayWrite(const std::string& path);

// Makes the folder and the missing folders above it. True when it is there
// afterwards.
bool MakeDirectories(const std::string& path);

// The steps of a write, for tests that fail it at a chosen step.
enum class WriteStep { CreateTemporary, WriteTemporary, FlushTemporary, Replace, RewriteInPlace };

// Called before each step; returning false makes that step fail. Empty: no
// faults. For tests only.
void SetWriteFaultHook(std::function<bool(WriteStep)> hook);

}  // namespace pulvik::windowsfiles
