#include <gtest/gtest.h>

#include "controls/FailureText.h"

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

}  // namespace
}  // namespace pulvik
