/*
 * Turns the total and available byte counts into the memory panel's three texts, in the unit that
 * code names. FindMemoryUnit picks the unit's row; SizeText divides the bytes by 1024 once per
 * power and formats the quotient with one of the row's patterns, then adds the suffix.
 * MemoryPanelTexts derives the bytes in use and puts totalText and a blank before the total. An
 * unknown code gives nothing, and no text is made.
 */
#include "probes/MemoryPanel.h"

#include "format/NumberPattern.h"

namespace pulvik {
namespace {

struct MemoryUnit {
    const char* code;
    int powersOf1024;
    const char* totalAndFreePattern;
    const char* inUsePattern;  // kilobytes in use show their halves
    const char* suffix;
};

// Rows differ only in the in-use pattern for KB: 1536 bytes in use gives the quotient 1.5, which
// keeps its fraction, while total and free in KB show whole numbers.
constexpr MemoryUnit kMemoryUnits[] = {
    {"B", 0, "###,###", "###,###", " B"},
    {"KB", 1, "###,###", "###,###.##", " KB"},
    {"MB", 2, "###,###.##", "###,###.##", " MB"},
    {"GB", 3, "###,###.##", "###,###.##", " GB"},
};

const MemoryUnit* FindMemoryUnit(const std::string& code) {
    for (const MemoryUnit& unit : kMemoryUnits) {
        if (code == unit.code) return &unit;
    }
    return nullptr;
}

// Division by a power of two is exact, so the quotient is the true size.
std::string SizeText(double bytes, const MemoryUnit& unit, const char* pattern,
                     const Locale& locale) {
    for (int i = 0; i < unit.powersOf1024; ++i) bytes /= 1024;
    return FormatByPattern(pattern, bytes, locale) + unit.suffix;
}

}  // namespace

std::optional<MemoryTexts> MemoryPanelTexts(std::uint64_t total, std::uint64_t available,
                                            const std::string& code, const std::string& totalText,
                                            const Locale& locale) {
    const MemoryUnit* unit = FindMemoryUnit(code);
    if (unit == nullptr) return std::nullopt;
    // Counts up to 2^53 turn into doubles exactly; larger ones are rounded to the nearest double.
    const auto totalBytes = static_cast<double>(total);
    const auto availableBytes = static_cast<double>(available);
    // Subtracting in double means that available above total gives a negative size instead of
    // wrapping round as the unsigned counts would.
    const double inUseBytes = totalBytes - availableBytes;
    return MemoryTexts{
        totalText + " " + SizeText(totalBytes, *unit, unit->totalAndFreePattern, locale),
        SizeText(availableBytes, *unit, unit->totalAndFreePattern, locale),
        SizeText(inUseBytes, *unit, unit->inUsePattern, locale)};
}

}  // namespace pulvik
