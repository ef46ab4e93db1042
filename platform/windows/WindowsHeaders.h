// windows.h without the macros that would rename the platform's own calls
// (ReplaceFile to ReplaceFileA, ReadTimeStampCounter to __rdtsc). Include
// this in place of windows.h wherever Platform.h is in sight.
#pragma once

#include <windows.h>

#undef ReplaceFile
#undef ReadTimeStampCounter
