// The texts of the memory panel, made from the total and available bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "format/Locale.h"

namespace pulvik {

struct MemoryTexts {
    std::string total;
    std::string free;
    std::string inUse;
};

// Total, free and in-use memory in the unit of code ("B", "KB", "MB", "GB",
// exact case); nothing for any other code. Counts are 64-bit, so memory
// beyond 4 GiB shows as it is. The total line is totalText, a blank and the
// number. Numbers take the locale's separators.
std::optional<MemoryTexts> MemoryPanelTexts(std::uint64_t total, std::uint64_t available,
                                            const std::string& code, const std::string& totalText,
                                            const Locale& locale);

}  // namespace pulvik
