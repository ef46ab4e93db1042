#include <gtest/gtest.h>

#include "controls/AccelText.h"

namespace pulvik {
namespace {

struct AccelCase {
    const char* caption;
    const char* shown;
    int underlined;
    int underlinedSize;
};

const AccelCase kAccelCases[] = {
    {"", "", -1, 0},
    {"Plain", "Plain", -1, 0},
    {"&Fil", "Fil", 0, 1},
    {"Gem &nu", "Gem nu", 4, 1},
    {"A&&B", "A&B", -1, 0},
    {"&&&A", "&A", 1, 1},
    {"AB&", "AB", -1, 0},
    {"&", "", -1, 0},
    // A letter of more than one byte is marked whole.
    {"&øl", "øl", 0, 2},
    {"Fri &ærø", "Fri ærø", 4, 2},
    {"&€", "€", 0, 3},
};

TEST(AccelTextTest, HidesTheMarkAndUnderlinesTheNextLetter) {
    for (const AccelCase& c : kAccelCases) {
        SCOPED_TRACE(c.caption);
        AccelText text = ParseAccelText(c.caption);
        EXPECT_EQ(text.shown, c.shown);
        EXPECT_EQ(text.underlined, c.underlined);
        EXPECT_EQ(text.underlinedSize, c.underlinedSize);
    }
}

TEST(AccelTextTest, ACutOffLetterAtTheEndStaysInsideTheText) {
    // A caption cut in the middle of a two-byte letter must not read past
    // its end.
    AccelText text = ParseAccelText(std::string("a&\xC3"));
    EXPECT_EQ(text.shown, "a\xC3");
    EXPECT_LE(text.underlined + text.underlinedSize, static_cast<int>(text.shown.size()));
}

TEST(AccelTextTest, PlainTextShowsAsItStands) {
    for (const char* text : {"", "KB", "A&B", "&&", "Fri & ærø&"}) {
        SCOPED_TRACE(text);
        AccelText shown = ParseAccelText(PlainAccelText(text));
        EXPECT_EQ(shown.shown, text);
        EXPECT_EQ(shown.underlined, -1);
    }
}

}  // namespace
}  // namespace pulvik
