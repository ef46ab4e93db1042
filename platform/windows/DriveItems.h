// The drive list on Windows: one item per drive letter, in letter order,
// shown as the letter and colon with the volume label or network name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/windows/WindowsHeaders.h"

namespace pulvik {

// What the list shows of one drive.
struct DriveFacts {
    char letter = 'C';
    // As GetDriveTypeW answers: DRIVE_FIXED, DRIVE_REMOTE, ...
    UINT type = DRIVE_UNKNOWN;
    // The volume label, where it could be had.
    std::optional<std::string> label;
    // The remote name of a network drive ("\\server\share"), where known.
    std::optional<std::string> networkName;
};

// "C: [SYSTEM]" for fixed, CD-ROM and RAM drives (the label upper-cased;
// "C:" alone without one); "Z: \\server\share" for a network drive, or its
// label in brackets when the name cannot be had; "A:" for removable and
// unknown drives, which are not asked for a label so no medium is needed.
std::string DriveItemText(const DriveFacts& facts);

// The drive letters of a GetLogicalDrives mask, A first.
std::vector<char> DriveLettersOf(DWORD mask);

// The index of the working directory's drive among the letters; -1 for a
// UNC path or a drive not in the list.
int WorkingDriveIndex(const std::vector<char>& letters, const std::string& workingDirectory);

// Whether the list asks the volume for its label before any network name.
bool ShowsVolumeLabel(UINT driveType);

}  // namespace pulvik
