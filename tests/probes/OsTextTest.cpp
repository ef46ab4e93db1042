/*
 * Checks how version fields and identities become the operating system text. WindowsVersionText is
 * run against a table of rows and their near neighbours, so each row has to match exactly and
 * anything just outside it falls to the next rule. OperatingSystemText is then checked for each
 * kind of OsIdentity: a failed query, a Windows version that goes through the same table, and a
 * system that gives its own name.
 */
#include <gtest/gtest.h>

#include "probes/OsText.h"

namespace pulvik {
namespace {

// One set of inputs to WindowsVersionText and the exact text it must return.
struct VersionCase {
    bool succeeded;
    std::uint32_t platformId, major, minor;
    char servicePackSecondChar;
    const char* expected;
};

// Every row of the version table, in its order, plus the neighbours that
// must fall through to the next row.
const VersionCase kVersionCases[] = {
    {false, 2, 5, 1, ' ', "Fejl!"},
    {false, 0, 0, 0, '\0', "Fejl!"},
    {true, 0, 3, 95, 'C', "Microsoft Win32s"},
    {true, 1, 4, 0, 'B', "Microsoft Windows 95 OSR2"},
    {true, 1, 4, 0, 'C', "Microsoft Windows 95 OSR2"},
    {true, 1, 7, 0, 'c', "Microsoft Windows 95"},
    {true, 1, 4, 0, '\0', "Microsoft Windows 95"},
    {true, 1, 4, 0, 'A', "Microsoft Windows 95"},
    {true, 1, 4, 10, 'A', "Microsoft Windows 98 SE"},
    {true, 1, 4, 10, 'a', "Microsoft Windows 98"},
    {true, 1, 4, 10, 'B', "Microsoft Windows 98"},
    {true, 1, 4, 90, 'A', "Microsoft Windows Millennium Edition"},
    {true, 1, 4, 5, ' ', "Ukendt Windows version (dwMinorVersion:5)"},
    {true, 1, 0, 4294967295u, ' ', "Ukendt Windows version (dwMinorVersion:4294967295)"},
    {true, 2, 5, 2, ' ', "Microsoft Windows Server&nbsp;2003 family"},
    {true, 2, 5, 1, 'A', "Microsoft Windows XP"},
    {true, 2, 5, 0, ' ', "Microsoft Windows 2000"},
    {true, 2, 5, 3, ' ', "Ukendt Windows NT version (dwMajorVersion:5, dwMinorVersion:3)"},
    {true, 2, 5, 4294967295u, ' ',
     "Ukendt Windows NT version (dwMajorVersion:5, dwMinorVersion:4294967295)"},
    {true, 2, 4, 0, ' ', "Microsoft Windows NT"},
    {true, 2, 3, 51, ' ', "Microsoft Windows NT"},
    {true, 2, 0, 0, ' ', "Microsoft Windows NT"},
    {true, 2, 6, 1, ' ', "Ukendt Windows NT version (dwMajorVersion:6)"},
    {true, 2, 10, 0, ' ', "Ukendt Windows NT version (dwMajorVersion:10)"},
    {true, 2, 4294967295u, 0, ' ', "Ukendt Windows NT version (dwMajorVersion:4294967295)"},
    {true, 3, 5, 1, ' ', ""},
    {true, 4294967295u, 5, 1, ' ', ""},
};

// The table shows the rules. A failed query gives "Fejl!" whatever the fields hold. On platform 1,
// minor 0 with 'B' or 'C' gives OSR2, and major 7 still gives 95. On platform 2 with major 5, an
// unlisted minor names both numbers. Majors up to 4 give NT, and majors above 5 name the major.
// Platforms 3 and 4294967295 give the empty string.
TEST(OsTextTest, WindowsVersionTable) {
    for (const VersionCase& c : kVersionCases) {
        EXPECT_EQ(WindowsVersionText(c.succeeded, c.platformId, c.major, c.minor,
                                     c.servicePackSecondChar),
                  c.expected)
            << "id " << c.platformId << " " << c.major << "." << c.minor << " '"
            << c.servicePackSecondChar << "'";
    }
}

TEST(OsTextTest, IdentityKinds) {
    // A default-constructed identity counts as a failed query.
    OsIdentity failed;
    EXPECT_EQ(OperatingSystemText(failed), "Fejl!");

    // The fields in order are kind, platform id, major, minor, service pack character and name. A
    // Windows identity ignores the name.
    OsIdentity windows{OsIdentity::Kind::WindowsVersion, 1, 4, 0, 'C', ""};
    EXPECT_EQ(OperatingSystemText(windows), "Microsoft Windows 95 OSR2");

    OsIdentity named{OsIdentity::Kind::Named, 0, 0, 0, '\0', "Debian GNU/Linux 12"};
    EXPECT_EQ(OperatingSystemText(named), "Debian GNU/Linux 12");

    // A system that names itself with nothing has not been identified.
    named.name.clear();
    EXPECT_EQ(OperatingSystemText(named), "Fejl!");
}

}  // namespace
}  // namespace pulvik
