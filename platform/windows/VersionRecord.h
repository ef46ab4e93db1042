// What Windows' version call reports, as the platform's identity.
#pragma once

#include "platform/Platform.h"
#include "platform/windows/WindowsHeaders.h"

namespace pulvik {

// The version record as the version table reads it: platform id, major and
// minor version and the second character of the service-pack text; a
// failed call gives Kind::Failed.
OsIdentity IdentityFromVersionRecord(bool callSucceeded, const OSVERSIONINFOA& record);

// Asks GetVersionExA with a zero-filled record of the classic size.
OsIdentity QueryVersionIdentity();

}  // namespace pulvik
