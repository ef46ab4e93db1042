// The version record as it feeds the operating-system text.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/windows/VersionRecord.h"
#include "probes/OsText.h"

namespace pulvik {
namespace {

// The record is zero-initialised first. strncpy copies at most one byte less than the buffer, so
// the service-pack text always keeps a terminating zero.
OSVERSIONINFOA Record(DWORD platformId, DWORD major, DWORD minor, const char* servicePack) {
    OSVERSIONINFOA record{};
    record.dwOSVersionInfoSize = sizeof record;
    record.dwPlatformId = platformId;
    record.dwMajorVersion = major;
    record.dwMinorVersion = minor;
    std::strncpy(record.szCSDVersion, servicePack, sizeof record.szCSDVersion - 1);
    return record;
}

struct FeedCase {
    OSVERSIONINFOA record;
    std::string text;
};

// The service pack decides the name: " C" and " A " give the OSR2 and SE names, while a lower-case
// " c" or an empty string gives the plain name. Platform 3 gives empty text, and an out-of-range
// NT major number is reported in full.
TEST(VersionRecordTest, FeedsTheVersionTableWithTheSecondServicePackCharacter) {
    const FeedCase cases[] = {
        {Record(1, 4, 0, " C"), "Microsoft Windows 95 OSR2"},
        {Record(1, 4, 0, " c"), "Microsoft Windows 95"},
        {Record(1, 4, 0, ""), "Microsoft Windows 95"},
        {Record(1, 4, 10, " A "), "Microsoft Windows 98 SE"},
        {Record(1, 4, 5, ""), "Ukendt Windows version (dwMinorVersion:5)"},
        {Record(2, 5, 3, "Service Pack 2"),
         "Ukendt Windows NT version (dwMajorVersion:5, dwMinorVersion:3)"},
        {Record(2, 4, 0, ""), "Microsoft Windows NT"},
        {Record(2, 4294967295u, 0, ""), "Ukendt Windows NT version (dwMajorVersion:4294967295)"},
        {Record(3, 10, 0, ""), ""},
    };
    for (const auto& c : cases) {
        // The success flag is true in every row, so only the record's fields decide the text.
        const OsIdentity identity = IdentityFromVersionRecord(true, c.record);
        EXPECT_EQ(identity.kind, OsIdentity::Kind::WindowsVersion);
        EXPECT_EQ(OperatingSystemText(identity), c.text)
            << c.record.dwPlatformId << " " << c.record.dwMajorVersion << "."
            << c.record.dwMinorVersion << " '" << c.record.szCSDVersion << "'";
    }
}

TEST(VersionRecordTest, AFailedCallNamesNoVersion) {
    // A false success flag gives Kind::Failed even though the record holds a well-formed NT
    // version, so the record is ignored.
    const OsIdentity identity = IdentityFromVersionRecord(false, Record(2, 5, 1, " A"));
    EXPECT_EQ(identity.kind, OsIdentity::Kind::Failed);
    EXPECT_EQ(OperatingSystemText(identity), "Fejl!");
}

// Asks the real system, so the result depends on the host. It requires only an NT platform with a
// major version of 5 or more.
TEST(VersionRecordTest, TheSystemAnswersAnNtVersion) {
    const OsIdentity identity = QueryVersionIdentity();
    ASSERT_EQ(identity.kind, OsIdentity::Kind::WindowsVersion);
    EXPECT_EQ(identity.platformId, VER_PLATFORM_WIN32_NT);
    EXPECT_GE(identity.majorVersion, 5u);
}

}  // namespace
}  // namespace pulvik
