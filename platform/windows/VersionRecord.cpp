#include "platform/windows/VersionRecord.h"

namespace pulvik {

namespace {

// The size of the record without the service-pack numbers of the extended
// form, which the table does not look at.
constexpr DWORD kVersionRecordSize = 148;
static_assert(sizeof(OSVERSIONINFOA) == kVersionRecordSize, "the classic version record");

}  // namespace

OsIdentity IdentityFromVersionRecord(bool callSucceeded, const OSVERSIONINFOA& record) {
    OsIdentity identity;
    if (!callSucceeded) return identity;
    identity.kind = OsIdentity::Kind::WindowsVersion;
    identity.platformId = record.dwPlatformId;
    identity.majorVersion = record.dwMajorVersion;
    identity.minorVersion = record.dwMinorVersion;
    identity.servicePackSecondChar = record.szCSDVersion[1];
    return identity;
}

OsIdentity QueryVersionIdentity() {
    OSVERSIONINFOA record{};
    record.dwOSVersionInfoSize = kVersionRecordSize;
    const bool succeeded = GetVersionExA(&record) != FALSE;
    return IdentityFromVersionRecord(succeeded, record);
}

}  // namespace pulvik
