// The operating-system line of the computer-information box.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace pulvik {

// The name of a Windows version from what the version call reports:
// whether it succeeded, the platform id, the version numbers and the second
// character of the service-pack text.
std::string WindowsVersionText(bool callSucceeded, std::uint32_t platformId,
                               std::uint32_t majorVersion, std::uint32_t minorVersion,
                               char servicePackSecondChar);

// The text shown for the system: "Fejl!" when it could not be identified.
std::string OperatingSystemText(const OsIdentity& id);

}  // namespace pulvik
