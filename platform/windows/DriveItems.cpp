/*
 * Builds the drive list's texts and indexes. Letters come from a GetLogicalDrives mask, and each
 * drive's DriveFacts become its item text with an upper-cased label or a network name.
 * WorkingDriveIndex picks the working directory's drive among the letters.
 */
#include "platform/windows/DriveItems.h"

#include "platform/windows/WideText.h"

namespace pulvik {

namespace {

// Windows' own upper-casing, so labels with letters beyond ASCII ("æble")
// come out as Explorer would show them, the same on every machine.
std::string UpperCase(const std::string& text) {
    std::wstring wide = WideFromUtf8(text);
    // Empty text, or text the conversion leaves empty, is returned as it stands.
    if (wide.empty()) return text;
    const int size = static_cast<int>(wide.size());
    std::wstring upper(wide.size(), L'\0');
    // A result of any length other than size, including 0 for failure, returns the original text.
    if (LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, wide.c_str(), size, upper.data(), size) !=
        size) {
        return text;
    }
    return Utf8FromWide(upper);
}

std::string Bracketed(const std::optional<std::string>& label) {
    if (!label || label->empty()) return std::string();
    return " [" + UpperCase(*label) + "]";
}

char UpperLetter(char letter) {
    // ASCII only; other bytes pass unchanged.
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

bool ShowsVolumeLabel(UINT driveType) {
    return driveType == DRIVE_FIXED || driveType == DRIVE_CDROM || driveType == DRIVE_RAMDISK;
}

std::string DriveItemText(const DriveFacts& facts) {
    std::string text{UpperLetter(facts.letter), ':'};
    if (ShowsVolumeLabel(facts.type)) return text + Bracketed(facts.label);
    if (facts.type == DRIVE_REMOTE) {
        if (facts.networkName && !facts.networkName->empty())
            return text + " " + *facts.networkName;
        return text + Bracketed(facts.label);
    }
    return text;
}

std::vector<char> DriveLettersOf(DWORD mask) {
    std::vector<char> letters;
    for (int bit = 0; bit < 26; ++bit) {
        // Bit 0 is A and bit 25 is Z, so mask 0b101 gives A and C; higher bits are ignored.
        if (mask & (DWORD{1} << bit)) letters.push_back(static_cast<char>('A' + bit));
    }
    return letters;
}

int WorkingDriveIndex(const std::vector<char>& letters, const std::string& workingDirectory) {
    std::string path = workingDirectory;
    // "\\?\C:\..." names a drive; "\\?\UNC\..." and "\\server\..." do not.
    const std::string longPrefix = "\\\\?\\";
    if (path.compare(0, longPrefix.size(), longPrefix) == 0) path.erase(0, longPrefix.size());
    // E.g. "\\?\d:\work" loses its prefix and matches 'D'; "\\?\UNC\srv" leaves "UNC\srv", whose
    // second character is no colon, so the answer is -1.
    if (path.size() < 2 || path[1] != ':') return -1;
    const char letter = UpperLetter(path[0]);
    for (std::size_t index = 0; index < letters.size(); ++index) {
        if (letters[index] == letter) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace pulvik
