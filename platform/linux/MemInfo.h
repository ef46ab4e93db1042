// Physical memory from the text of /proc/meminfo.
#pragma once

#include <string_view>

#include "platform/Platform.h"

namespace pulvik {

// MemTotal and MemAvailable in bytes. A kernel without MemAvailable gets
// the estimate MemFree + Buffers + Cached + SReclaimable - Shmem. Available
// never exceeds the total; a missing total counts as 0.
MemoryCounts ParseMemInfo(std::string_view text);

}  // namespace pulvik
