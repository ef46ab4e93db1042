// The names a drive shows in the list: its volume label and, for a network
// drive, the share it is connected to.
#pragma once

#include <optional>
#include <string>

namespace pulvik {

// GetVolumeInformationW's label of the drive's root ("C:" asks "C:\");
// nothing when the volume does not answer. May hang on a dead network drive.
std::optional<std::string> QueryVolumeLabel(const std::string& drive);

// WNetGetConnectionW's remote name of a mapped drive ("Z:"), else nothing.
std::optional<std::string> QueryNetworkName(const std::string& drive);

}  // namespace pulvik
