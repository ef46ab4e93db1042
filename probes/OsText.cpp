/*
 * Maps what the Windows version call reports, or an OsIdentity, to the text of the
 * operating-system line. WindowsVersionText branches on the platform id. WindowsFamilyText then
 * looks at the minor version and the service-pack character, and NtFamilyText at the major and
 * minor versions. A version number with no text of its own gives a Danish "unknown version" text
 * that names that number. OperatingSystemText sends a version identity through the same path,
 * shows a named identity's name, and gives "Fejl!" for a failed or empty one.
 */
#include "probes/OsText.h"

namespace pulvik {

namespace {

const char kFailureText[] = "Fejl!";

// Platform ids of the version call.
constexpr std::uint32_t kPlatformWin32s = 0;
constexpr std::uint32_t kPlatformWindows = 1;
constexpr std::uint32_t kPlatformNt = 2;

// The opening ends with a label and no closing bracket; ("…(dwMinorVersion:", 30) gives
// "…(dwMinorVersion:30)".
std::string UnknownVersionText(const char* opening, std::uint32_t number) {
    return opening + std::to_string(number) + ")";
}

// Windows 95, 98 and Me; the service-pack letter marks the later releases.
std::string WindowsFamilyText(std::uint32_t minorVersion, char servicePackSecondChar) {
    switch (minorVersion) {
        case 0:
            // Example: minor 0 with 'C' gives OSR2; minor 10 with 'B' stays plain Windows 98,
            // since only 'A' marks SE.
            if (servicePackSecondChar == 'B' || servicePackSecondChar == 'C') {
                return "Microsoft Windows 95 OSR2";
            }
            return "Microsoft Windows 95";
        case 10:
            if (servicePackSecondChar == 'A') return "Microsoft Windows 98 SE";
            return "Microsoft Windows 98";
        case 90:
            return "Microsoft Windows Millennium Edition";
        default:
            return UnknownVersionText("Ukendt Windows version (dwMinorVersion:", minorVersion);
    }
}

std::string NtFamilyText(std::uint32_t majorVersion, std::uint32_t minorVersion) {
    if (majorVersion == 5) {
        switch (minorVersion) {
            case 2:
                return "Microsoft Windows Server&nbsp;2003 family";
            case 1:
                return "Microsoft Windows XP";
            case 0:
                return "Microsoft Windows 2000";
            default:
                return UnknownVersionText(
                    "Ukendt Windows NT version (dwMajorVersion:5, dwMinorVersion:", minorVersion);
        }
    }
    // Every major version from 0 to 4 gives the same text, whatever the minor version.
    if (majorVersion <= 4) return "Microsoft Windows NT";
    // Major 6 and above land here, e.g. major 6 gives "Ukendt Windows NT version
    // (dwMajorVersion:6)".
    return UnknownVersionText("Ukendt Windows NT version (dwMajorVersion:", majorVersion);
}

}  // namespace

std::string WindowsVersionText(bool callSucceeded, std::uint32_t platformId,
                               std::uint32_t majorVersion, std::uint32_t minorVersion,
                               char servicePackSecondChar) {
    if (!callSucceeded) return kFailureText;
    switch (platformId) {
        case kPlatformWin32s:
            return "Microsoft Win32s";
        case kPlatformWindows:
            return WindowsFamilyText(minorVersion, servicePackSecondChar);
        case kPlatformNt:
            return NtFamilyText(majorVersion, minorVersion);
        default:
            // An unknown platform id gives an empty text, not the failure text.
            return {};
    }
}

std::string OperatingSystemText(const OsIdentity& id) {
    switch (id.kind) {
        // The kind alone stands for a successful call, so true is passed.
        case OsIdentity::Kind::WindowsVersion:
            return WindowsVersionText(true, id.platformId, id.majorVersion, id.minorVersion,
                                      id.servicePackSecondChar);
        case OsIdentity::Kind::Named:
            if (!id.name.empty()) return id.name;
            return kFailureText;
        case OsIdentity::Kind::Failed:
        default:
            return kFailureText;
    }
}

}  // namespace pulvik
