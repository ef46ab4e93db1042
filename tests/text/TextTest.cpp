// The text floor: UTF-8 stepping and cutting, UTF-16 both ways, lines,
// blanks, case and hex digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Ascii.h"
#include "text/Lines.h"
#include "text/Utf16.h"
#include "text/Utf8.h"

namespace pulvik {
namespace {

TEST(Utf8Test, SequenceLengthAndBoundaries) {
    struct Case {
        std::string text;
        std::size_t sequenceLength;  // announced by the first byte
        std::size_t nextBoundary;    // from position 0
    };
    // The boundary differs from the announced length whenever the bytes don't follow the lead
    // byte's promise. "\x80\x80x" steps over both continuation bytes to 2, while "\xC3x" stops at
    // 1 because 'x' is no continuation.
    const std::vector<Case> cases = {
        {"a", 1, 1},
        {"\xC3\xA6x", 2, 2},         // æ
        {"\xE2\x80\xA6x", 3, 3},     // …
        {"\xF0\x9F\x98\x80", 4, 4},  // an emoji
        {"\x80\x80x", 1, 2},         // stray continuations follow the byte
        {"\xC3x", 2, 1},             // announced but cut off
        {"\xFF", 4, 1},
    };
    // SCOPED_TRACE adds the case's text to any failure inside the loop, so a failing row can be
    // told apart from the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8SequenceLength(c.text[0]), c.sequenceLength);
        EXPECT_EQ(NextUtf8Boundary(c.text, 0), c.nextBoundary);
    }
}

// The cut length is the longest prefix of at most max bytes that ends on a character boundary. For
// two 3-byte characters with max 5, the second would end at byte 6, so the cut is 3; for a 4-byte
// character with max 3 nothing fits, so the cut is 0.
TEST(Utf8Test, CutNeverHalvesACharacter) {
    struct Case {
        std::string text;
        std::size_t max;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {"abc", 5, 3},
        {"abc", 2, 2},
        {"a\xC3\xA6", 2, 1},  // cut inside æ: before it
        {"a\xC3\xA6", 3, 3},
        {"\xE2\x80\xA6\xE2\x80\xA6", 5, 3},
        {"\xF0\x9F\x98\x80", 3, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " max " + std::to_string(c.max));
        EXPECT_EQ(Utf8CutLength(c.text, c.max), c.length);
    }
}

TEST(Utf8Test, OneCharacter) {
    struct Case {
        std::string text;
        bool one;
    };
    // True only when the whole text is exactly one well-formed sequence: empty text, trailing
    // bytes, a lone continuation or a lead byte followed by 'A' all give false.
    const std::vector<Case> cases = {
        {",", true},         {"\xC2\xA0", true},  // no-break space
        {"\xD9\xAB", true},  {"\xF0\x9F\x98\x80", true}, {"", false},     {"ab", false},
        {"\xC3", false},     {"\xC3\xA6x", false},       {"\x80", false}, {"\xFF", false},
        {"\xC3\x41", false},  // a lead byte and no continuation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsOneUtf8Character(c.text), c.one);
    }
}

TEST(Utf8Test, DecodeAcceptsOnlyWellFormedCharacters) {
    struct Case {
        std::string text;
        bool allowSurrogates;
        bool valid;
        char32_t codePoint;
    };
    const std::vector<Case> cases = {
        {"A", false, true, U'A'},
        {"\xC3\xA6", false, true, 0xE6},
        {"\xE2\x82\xAC", false, true, 0x20AC},
        {"\xF4\x8F\xBF\xBF", false, true, 0x10FFFF},
        {"\xC0\x80", false, false, 0},          // overlong NUL
        {"\xE0\x80\xAF", false, false, 0},      // overlong "/"
        {"\xF4\x90\x80\x80", false, false, 0},  // above U+10FFFF
        {"\xF5\x80\x80\x80", false, false, 0},
        {"\xED\xA0\x80", false, false, 0},     // a surrogate ...
        {"\xED\xA0\x80", true, true, 0xD800},  // ... where allowed
        {"\x80", false, false, 0},
        {"\xC3", false, false, 0},  // cut off
        {"\xE2\x82", false, false, 0},
        {"\xC3\x41", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // DecodeUtf8 moves pos past the character only on success; on failure pos must stay at 0,
        // as the next line checks.
        std::size_t pos = 0;
        char32_t codePoint = 0;
        EXPECT_EQ(DecodeUtf8(c.text, pos, codePoint, c.allowSurrogates), c.valid);
        EXPECT_EQ(pos, c.valid ? c.text.size() : 0u);
        if (c.valid) {
            EXPECT_EQ(codePoint, c.codePoint);
            // Encoding the decoded code point again must give back exactly the input bytes, which
            // ties AppendUtf8 to the shortest form that DecodeUtf8 alone accepts.
            std::string encoded;
            AppendUtf8(encoded, codePoint);
            EXPECT_EQ(encoded, c.text);
        }
    }
    // The literal is split in two because a C++ hex escape takes every following hex digit, and
    // "\xA5b" would otherwise read as a single escape.
    EXPECT_TRUE(
        IsValidUtf8("bl\xC3\xA5"
                    "b\xC3\xA6r"));
    EXPECT_FALSE(IsValidUtf8("bl\xE5"));
    EXPECT_TRUE(IsValidUtf8("\xE5ok", 1));
}

TEST(Utf16Test, BothWays) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The last case needs two UTF-16 units for one 4-byte UTF-8 sequence, so both directions are
    // checked across a surrogate pair.
    const std::vector<Case> cases = {
        {"", u""},
        {"Fri plads", u"Fri plads"},
        {"s\xC3\xB8ndag", u"s\u00F8ndag"},
        {"\xE2\x80\xA6", u"\u2026"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // a surrogate pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8);
    }
}

TEST(Utf16Test, WhatCannotConvertBecomesTheReplacementCharacter) {
    // Each byte that starts no valid character is one U+FFFD.
    EXPECT_EQ(Utf16FromUtf8("a\xE5z"), u"a\uFFFDz");
    // A lead byte with nothing after it gives a single replacement character.
    EXPECT_EQ(Utf16FromUtf8("\xC3"), u"\uFFFD");
    // A surrogate written as UTF-8 is rejected byte by byte, so its three bytes give three
    // replacements.
    EXPECT_EQ(Utf16FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    // Lone surrogates, high or low, at the end or inside.
    EXPECT_EQ(Utf8FromUtf16(std::u16string{u'a', char16_t(0xD83D)}), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf8FromUtf16(std::u16string{char16_t(0xDE00), u'b'}),
              "\xEF\xBF\xBD"
              "b");
    // The first high surrogate has no low one after it and becomes "\xEF\xBF\xBD". The second
    // pairs with the following low surrogate and gives the 4-byte sequence.
    EXPECT_EQ(Utf8FromUtf16(std::u16string{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)}),
              "\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

// DecodeUtf16 advances pos itself, by two for a pair and by one for a lone unit; the loop has no
// step of its own and depends on this. Five units give four code points.
TEST(Utf16Test, DecodeKeepsLoneSurrogates) {
    const std::u16string units = {char16_t(0xD800), u'x', char16_t(0xD83D), char16_t(0xDE00),
                                  char16_t(0xDC00)};
    std::vector<char32_t> codePoints;
    for (std::size_t pos = 0; pos < units.size();) codePoints.push_back(DecodeUtf16(units, pos));
    EXPECT_EQ(codePoints, (std::vector<char32_t>{0xD800, U'x', 0x1F600, 0xDC00}));
    std::u16string back;
    // AppendUtf16 writes a lone surrogate back as one unit, so the round trip restores the units
    // unchanged.
    for (char32_t codePoint : codePoints) AppendUtf16(back, codePoint);
    EXPECT_EQ(back, units);
}

TEST(LinesTest, TakeLineSplitsAtLineFeedsOnly) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\n\ntwo", {"one\r", "", "two"}},
        {"\n\n", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // TakeLine shortens rest as it goes. A final "\n" leaves rest empty, so no empty last line
        // follows, and a "\r" stays inside the line.
        std::string_view rest = c.text;
        std::vector<std::string> lines;
        while (!rest.empty()) lines.emplace_back(TakeLine(rest));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(LinesTest, LineAtTakesEveryEnding) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::string firstEnding;
    };
    const std::vector<Case> cases = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}, "\r\n"},
        {"a\nb\r\n", {"a", "b"}, "\n"},
        {"a\r\rb", {"a", "", "b"}, "\r"},
        {"a\n\r\nb", {"a", "", "b"}, "\n"},
        {"plain", {"plain"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines;
        // LineAt gives the content span without its ending, and next points past the ending.
        // "\r\n" counts as one ending, so "a\n\r\nb" has one empty line between a and b.
        for (std::size_t pos = 0; pos < c.text.size();) {
            const LineSpan line = LineAt(c.text, pos);
            lines.push_back(c.text.substr(line.begin, line.contentEnd - line.begin));
            pos = line.next;
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(FirstLineEnding(c.text), c.firstEnding);
        EXPECT_EQ(HasLineBreak(c.text), !c.firstEnding.empty());
    }
}

// Without a second argument, space and tab are trimmed; the second argument replaces that set, as
// the "\t12" case shows by keeping its tab.
TEST(AsciiTest, Trimming) {
    EXPECT_EQ(Trim(" \t a b \t "), "a b");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim("x\r", " \t\r"), "x");
    EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // a no-break space is no blank
    EXPECT_EQ(TrimStart("  12 kB", " "), "12 kB");
    EXPECT_EQ(TrimStart("\t12", " "), "\t12");
    EXPECT_EQ(TrimEnd("a  "), "a");
    EXPECT_EQ(TrimEnd(""), "");
}

TEST(AsciiTest, HexDigitsAndCase) {
    const std::string digits = "0123456789abcdefABCDEF";
    const std::vector<int> values = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                     11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (std::size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(HexDigitValue(digits[i]), values[i]);
    // The characters next to each digit range ('/', ':', '@', '`', 'g', 'G') check the range
    // edges. The byte with the high bit set checks that a possibly negative char also gives -1.
    for (char c : std::string("gG/:@`x \xC3")) EXPECT_EQ(HexDigitValue(c), -1) << c;

    EXPECT_EQ(AsciiLower('Q'), 'q');
    // AsciiLower changes only 'A' to 'Z' and leaves any other byte as it is.
    EXPECT_EQ(AsciiLower('\xC3'), '\xC3');
    EXPECT_TRUE(EqualIgnoringAsciiCase("About", "aBOUT"));
    EXPECT_FALSE(EqualIgnoringAsciiCase("\xC3\x86", "\xC3\xA6"));  // Æ and æ are not ASCII
    EXPECT_FALSE(EqualIgnoringAsciiCase("ab", "abc"));
}

}  // namespace
}  // namespace pulvik
