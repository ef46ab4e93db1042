// File reading and writing for the INI files: reads that never block on a
// FIFO or device, and saves that never leave a half-written file, never
// interleave with another copy's save and never change whose file it is.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace pulvik::linuxfiles {

// The content of a regular file of at most maxBytes, else nothing. Read
// under a shared lock, so a save by another copy is seen whole or not at
// all; a lock not had within half a second reads as nothing.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes);

// Gives the file's current content (empty for a missing file) and returns
// the new content, or nothing to leave the file as it is.
using FileChange = std::function<std::optional<std::string>(const std::string& old)>;

// Saves the file as one step: under an exclusive lock taken within half a
// second, reads it, asks change for the new content and puts that in the
// file's place. The new content replaces the file in one rename from a
// flushed temporary file (keeping mode and owner, following a symlink to
// its target); where the rename cannot keep the owner, or the directory
// refuses a new file or the rename, the file is rewritten in place instead.
// False, with the file as it was, when the file is not a regular file, may
// not be written by the user, is larger than maxBytes or would become so,
// when change gives nothing, or when a step fails.
bool EditFile(const std::string& path, std::size_t maxBytes, const FileChange& change);

// Replaces the file's whole content; EditFile without a size limit.
bool ReplaceFile(const std::string& path, const std::string& content);

// True when the real user may write the file (one with no write bit at all
// counts as read-only, also for root) or make files in the folder.
bool MayWrite(const std::string& path);

// Makes the folder and the missing folders above it, each readable by the
// user alone. True when the folder is there afterwards.
bool MakeDirectories(const std::string& path);

// The name a save's temporary file gets beside the file it replaces, less
// its six random characters: ".config.ini.pulvik-save-".
std::string TemporaryPrefix(const std::string& baseName);

// The steps of a write, for tests that fail or stop it at a chosen step.
enum class WriteStep { CreateTemporary, WriteTemporary, FlushTemporary, Rename, RewriteInPlace };

// Called before each step; returning false makes that step fail. Empty: no
// faults. For tests only.
void SetWriteFaultHook(std::function<bool(WriteStep)> hook);

}  // namespace pulvik::linuxfiles
