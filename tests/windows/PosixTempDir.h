// mkdtemp for the settings tests' temporary folders: mingw's C library has
// none. Forced into the settings suite of the Windows build.
#pragma once

#include <direct.h>
#include <io.h>
#include <stdlib.h>

inline char* mkdtemp(char* pattern) {
    if (_mktemp(pattern) == nullptr || _mkdir(pattern) != 0) return nullptr;
    return pattern;
}
