#include <gtest/gtest.h>

#include "platform/linux/OsRelease.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

TEST(OsReleaseName, DebianNamesItselfWithoutTheCodeName) {
    EXPECT_EQ(OsReleaseName(test::Fixture("os-release-debian.txt")), "Debian GNU/Linux 12");
}

// The what field labels a case in test names and failure messages.
struct OsReleaseCase {
    const char* what;
    const char* text;
    const char* name;
};

// Test names carry the case, not its bytes.
void PrintTo(const OsReleaseCase& c, std::ostream* out) {
    *out << c.what;
}

class OsReleaseNameTest : public ::testing::TestWithParam<OsReleaseCase> {};

TEST_P(OsReleaseNameTest, NamesTheSystem) {
    EXPECT_EQ(OsReleaseName(GetParam().text), GetParam().name) << GetParam().what;
}

// "NAME=\"Open\"'SUSE'\" Leap\"" joins three quoted pieces into "OpenSUSE Leap". An unterminated
// quote ends at the line break, so the next line's VERSION_ID still counts and gives "Broken 2". A
// PRETTY_NAME fallback gets no version added: "Custom OS 3" stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Variants, OsReleaseNameTest,
    ::testing::Values(
        OsReleaseCase{"unquoted, no final line break", "NAME=Fedora\nVERSION_ID=39", "Fedora 39"},
        OsReleaseCase{"rolling release without a version",
                      "NAME=\"Arch Linux\"\nPRETTY_NAME=\"Arch Linux\"\nBUILD_ID=rolling\n",
                      "Arch Linux"},
        OsReleaseCase{"no NAME", "PRETTY_NAME='Custom OS 3'\nVERSION_ID=3\n", "Custom OS 3"},
        OsReleaseCase{"nothing usable", "ID=foo\nVERSION_ID=1\n", ""},
        OsReleaseCase{"empty text", "", ""},
        OsReleaseCase{"single quotes keep backslashes", "NAME='A\\B'\n", "A\\B"},
        OsReleaseCase{"escapes in double quotes", "NAME=\"Say \\\"hi\\\" \\$HOME \\\\ \\n\"\n",
                      "Say \"hi\" $HOME \\ \\n"},
        OsReleaseCase{"escaped blank outside quotes", "NAME=My\\ OS\n", "My OS"},
        OsReleaseCase{"quoted pieces joined", "NAME=\"Open\"'SUSE'\" Leap\"\n", "OpenSUSE Leap"},
        OsReleaseCase{"comments, blanks and CRLF",
                      "# NAME=Commented\r\n\r\n  NAME=\"Windowsy\"\r\nVERSION_ID=\"7\"\r\n",
                      "Windowsy 7"},
        OsReleaseCase{"the last assignment wins", "NAME=Old\nNAME=New\n", "New"},
        OsReleaseCase{"empty NAME falls back", "NAME=\"\"\nPRETTY_NAME=Pretty\n", "Pretty"},
        OsReleaseCase{"empty VERSION_ID", "NAME=Named\nVERSION_ID=\n", "Named"},
        OsReleaseCase{"unterminated quote", "NAME=\"Broken\nVERSION_ID=2\n", "Broken 2"},
        OsReleaseCase{"UTF-8 passes through", "NAME=\"Søstjerne Linux\"\nVERSION_ID=1.0\n",
                      "Søstjerne Linux 1.0"},
        OsReleaseCase{"lines without '='", "garbage\n=\nNAME=Ok\n", "Ok"}));

}  // namespace
}  // namespace pulvik
