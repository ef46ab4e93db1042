#include "probes/DiskPanel.h"

#include <vector>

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
std::string SizeText(double bytes, const DiskUnit& unit, const Locale& locale) {
    for (int i = 0; i < unit.powersOf1024; ++i) bytes /= 1024;
    return FormatByPattern(unit.pattern, bytes, locale) + unit.suffix;
}

}  // namespace

std::optional<DiskTexts> DiskPanelTexts(std::int64_t size, std::int64_t free,
                                        const std::string& code, const std::string& totalText,
                                        const Locale& locale) {
    const DiskUnit* unit = FindDiskUnit(code);
    if (unit == nullptr) return std::nullopt;
    const auto sizeBytes = static_cast<double>(size);
    const auto freeBytes = static_cast<double>(free);
    const double usedBytes = sizeBytes - freeBytes;
    return DiskTexts{SizeText(usedBytes, *unit, locale), SizeText(freeBytes, *unit, locale),
                     totalText + SizeText(sizeBytes, *unit, locale)};
}

std::string DriveCaption(const std::string& word, const std::string& drive) {
    return word + " " + drive;
}

namespace {

// The last part of a mount point ("SANDISK 32GB" of "/media/tester/SANDISK
// 32GB"); "/" and a drive letter stay as they are.
std::string LastPart(const std::string& drive) {
    const auto slash = drive.find_last_of('/');
    if (slash == std::string::npos || slash + 1 == drive.size()) return drive;
    return drive.substr(slash + 1);
}

// The text split into its UTF-8 characters, so a cut never halves one.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80 || characters.empty())
            characters.emplace_back(1, static_cast<char>(byte));
        else
            characters.back() += static_cast<char>(byte);
    }
    return characters;
}

// The first head and the last tail characters with "…" between them.
std::string CutInTheMiddle(const std::vector<std::string>& characters, std::size_t head,
                           std::size_t tail) {
    std::string cut;
    for (std::size_t i = 0; i < head; ++i) cut += characters[i];
    cut += "…";
    for (std::size_t i = characters.size() - tail; i < characters.size(); ++i) cut += characters[i];
    return cut;
}

}  // namespace

std::string FittingDriveCaption(const std::string& word, const std::string& drive,
                                const std::string& label, int room, const TextWidthOf& widthOf) {
    auto fits = [&](const std::string& caption) { return widthOf(caption) <= room; };
    const std::string whole = DriveCaption(word, drive);
    if (fits(whole)) return whole;
    const std::string name = label.empty() ? LastPart(drive) : label;
    if (fits(DriveCaption(word, name))) return DriveCaption(word, name);
    // Keep as many characters as fit, the extra one at the front.
    const std::vector<std::string> characters = Characters(name);
    for (std::size_t kept = characters.size(); kept-- > 0;) {
        const std::string caption =
            DriveCaption(word, CutInTheMiddle(characters, (kept + 1) / 2, kept / 2));
        if (fits(caption)) return caption;
    }
    return DriveCaption(word, "…");
}

}  // namespace pulvik
