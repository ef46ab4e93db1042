#include "probes/DiskPanel.h"

#include "format/NumberPattern.h"

namespace pulvik {
namespace {

struct DiskUnit {
    const char* code;
    int powersOf1024;
    const char* pattern;
    const char* suffix;
};

constexpr DiskUnit kDiskUnits[] = {
    {"B", 0, " ###,###.##", " Bytes"}, {"KB", 1, " ###,###.##", " KB"},
    {"MB", 2, " ###,###.##", " MB"},   {"GB", 3, " ###,###.##", " GB"},
    {"TB", 4, " ###,###.####", " TB"},
};

const DiskUnit* FindDiskUnit(const std::string& code) {
    for (const DiskUnit& unit : kDiskUnits) {
        if (code == unit.code) return &unit;
    }
    return nullptr;
}

// Division by a power of two is exact, so the quotient is the true size.
std::string SizeText(double bytes, const DiskUnit& unit) {
    for (int i = 0; i < unit.powersOf1024; ++i) bytes /= 1024;
    return FormatByPattern(unit.pattern, bytes) + unit.suffix;
}

}  // namespace

std::optional<DiskTexts> DiskPanelTexts(std::int64_t size, std::int64_t free,
                                        const std::string& code, const std::string& totalText) {
    const DiskUnit* unit = FindDiskUnit(code);
    if (unit == nullptr) return std::nullopt;
    const auto sizeBytes = static_cast<double>(size);
    const auto freeBytes = static_cast<double>(free);
    const double usedBytes = sizeBytes - freeBytes;
    return DiskTexts{SizeText(usedBytes, *unit), SizeText(freeBytes, *unit),
                     totalText + SizeText(sizeBytes, *unit)};
}

std::string DriveCaption(const std::string& word, const std::string& drive) {
    return word + " " + drive;
}

}  // namespace pulvik
