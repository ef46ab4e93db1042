#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "controls/FailureText.h"
#include "format/Exception.h"

namespace pulvik {
namespace {

struct FailureCase {
    const char* message;
    const char* shown;
};

// A full stop follows a last byte that comes after "." in the table.
const FailureCase kFailureCases[] = {
    {"", ""},
    {"a", "a."},
    {"a.", "a."},
    {"a!", "a!"},
    {"a)", "a)"},
    {"a-", "a-"},
    {"a/", "a/."},
    {"a0", "a0."},
    {"a ", "a "},
    {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
    {"Unable to write to /opt/pulvik/config.ini", "Unable to write to /opt/pulvik/config.ini."},
    {"Fejl på drev ø", "Fejl på drev ø."},
};

TEST(FailureTextTest, AddsAFullStopAfterALaterCharacter) {
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(FailureBoxText(c.message), c.shown);
    }
}

// A NUL would end the box's text; the message's own last byte still decides
// the full stop.
TEST(FailureTextTest, ShowsANulAsBackslashZero) {
    using std::string_literals::operator""s;
    EXPECT_EQ(FailureBoxText("'a\0b' is not a valid integer value"s),
              "'a\\0b' is not a valid integer value.");
    EXPECT_EQ(FailureBoxText("\0\0"s), "\\0\\0");
    EXPECT_EQ(FailureBoxText("a\0z"s), "a\\0z.");
}

TEST(FailureTextTest, ShowsTheWholeMessageOfOurFailures) {
    using std::string_literals::operator""s;
    EXPECT_EQ(FailureBoxText(EConvertError("'a\0b' is not a valid integer value"s)),
              "'a\\0b' is not a valid integer value.");
    EXPECT_EQ(FailureBoxText(Exception("")), "");
    // Other failures have only what().
    EXPECT_EQ(FailureBoxText(std::runtime_error("cut\0here"s)), "cut.");
}

}  // namespace
}  // namespace pulvik
