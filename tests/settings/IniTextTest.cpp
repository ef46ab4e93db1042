/*
 * Tests the pure text functions beneath the INI file: FindIniValue finds a value in decoded text,
 * and SetIniValue gives back edited text, or nullopt when what it is asked to store couldn't be
 * read back. The FindIniValue table fixes the parsing rules: names match without regard to case,
 * blanks are trimmed, and a single matching pair of quotes is removed. Comments start with ";" or
 * "#", and CR, LF and CRLF each end a line. The SetIniValue tests check that an edit changes only
 * what it must, places new lines by rule, and that every value it writes reads back the same. The
 * UTF-16 cases run text through DecodeFileText and EncodeFileText to show that bytes which don't
 * decode cleanly survive an edit.
 */
#include <gtest/gtest.h>

#include <optional>

#include "settings/IniText.h"
#include "settings/TextEncoding.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

// A row of the table; an `expected` of nullopt means FindIniValue must report the key as missing.
struct FindCase {
    const char* name;
    std::string text;
    std::string section, key;
    std::optional<std::string> expected;
};

// Test names carry the case's name, not its bytes.
void PrintTo(const FindCase& c, std::ostream* out) {
    *out << c.name;
}

class FindIniValueTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindIniValueTest, FollowsTheRules) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindIniValue(c.text, c.section, c.key), c.expected);
}

// Typed as an optional so it fits the `expected` field in each row the same way a string does.
const std::optional<std::string> kNone;

// Of note: only the first section with a matching name is searched, so a later "[A]" holding k is
// never seen; a lone CR ends a line just as LF does; and quotes come off only when both ends hold
// the same mark.
INSTANTIATE_TEST_SUITE_P(
    Rules, FindIniValueTest,
    ::testing::Values(
        FindCase{"Plain", "[window]\nTop=113\n", "window", "Top", "113"},
        FindCase{"NamesIgnoreCase", "[WINDOW]\ntOP=1\n", "Window", "top", "1"},
        FindCase{"BlanksAroundNames", "  [ window ]\t\n \t Top  = 1\n", "window", "Top", "1"},
        FindCase{"BlanksAroundAskedNames", "[window]\nTop=1\n", " window ", "Top\t", "1"},
        FindCase{"BlanksAroundValue", "[a]\nk= \t two words \t\n", "a", "k", "two words"},
        FindCase{"DoubleQuotes", "[a]\nk=\" x \"\n", "a", "k", " x "},
        FindCase{"SingleQuotes", "[a]\nk= 'x' \n", "a", "k", "x"},
        FindCase{"OnlyOnePairRemoved", "[a]\nk=\"\"x\"\"\n", "a", "k", "\"x\""},
        FindCase{"MismatchedQuotesKept", "[a]\nk=\"x'\n", "a", "k", "\"x'"},
        FindCase{"LoneQuoteKept", "[a]\nk=\"\n", "a", "k", "\""},
        FindCase{"SemicolonInValue", "[a]\nk=x ; y\n", "a", "k", "x ; y"},
        FindCase{"EqualsInValue", "[a]\nk=x=y\n", "a", "k", "x=y"},
        FindCase{"EmptyValue", "[a]\nk=\n", "a", "k", ""},
        FindCase{"BlankValue", "[a]\nk=   \n", "a", "k", ""},
        FindCase{"SemicolonComment", "[a]\n;k=1\nk=2\n", "a", "k", "2"},
        FindCase{"HashCommentAfterBlanks", "[a]\n  #k=1\nk=2\n", "a", "k", "2"},
        FindCase{"CommentedHeaderIsNoHeader", "[a]\n;[b]\nk=1\n", "a", "k", "1"},
        FindCase{"FirstKeyCounts", "[a]\nk=1\nK=2\n", "a", "k", "1"},
        FindCase{"FirstSectionCounts", "[a]\nx=1\n[A]\nk=2\n", "a", "k", kNone},
        FindCase{"LineWithoutEqualsIsNoKey", "[a]\nk\nk 5\n", "a", "k", kNone},
        FindCase{"KeyBeforeAnySection", "k=1\n[a]\n", "a", "k", kNone},
        FindCase{"KeyOfAnotherSection", "[a]\n[b]\nk=1\n", "a", "k", kNone},
        FindCase{"MissingSection", "[b]\nk=1\n", "a", "k", kNone},
        FindCase{"CrLf", "[a]\r\nk=1\r\nm=2\r\n", "a", "m", "2"},
        FindCase{"NoFinalLineEnd", "[a]\nk=last", "a", "k", "last"},
        FindCase{"FinalCrWithoutLf", "[a]\r\nk=12\r", "a", "k", "12"},
        FindCase{"BareCr", "[a]\rk=1\rm=2\r", "a", "m", "2"},
        FindCase{"BareCrWithoutFinalEnd", "[a]\rk=1\rm=2", "a", "m", "2"},
        FindCase{"BareCrEndsTheSection", "[a]\rk=1\r[b]\rm=2\r", "a", "m", kNone},
        FindCase{"CrBeforeCrLf", "[a]\r\r\nk=1\r\n", "a", "k", "1"},
        FindCase{"MixedEndings", "[a]\nk=1\r\nm=2\rn=3\n", "a", "n", "3"},
        FindCase{"Utf8Names", "[\xC3\xA6]\nk=\xC3\xB8\n", "\xC3\xA6", "k", "\xC3\xB8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values are cut to at most 2047 bytes, and the cut moves back to a character boundary so no UTF-8
// sequence is split.
TEST(IniValueLengthTest, CutTo2047BytesNeverInsideACharacter) {
    const std::string ascii(3000, 'a');
    EXPECT_EQ(FindIniValue("[a]\nk=" + ascii + "\n", "a", "k"), ascii.substr(0, 2047));
    // A value of exactly 2047 bytes is kept whole.
    EXPECT_EQ(FindIniValue("[a]\nk=" + ascii.substr(0, 2047) + "\n", "a", "k")->size(), 2047u);

    // "æ" is two bytes; one starting at byte 2046 would end past the limit.
    const std::string straddling = std::string(2046, 'a') + "\xC3\xA6" + "bb";
    EXPECT_EQ(FindIniValue("[a]\nk=" + straddling, "a", "k"), std::string(2046, 'a'));
    // "€" is three bytes; two of them fit, so the character goes.
    const std::string euro = std::string(2045, 'a') + "\xE2\x82\xAC";
    // 2045 + 3 = 2048 bytes, so the three-byte character is dropped and the value ends at 2045
    // bytes.
    EXPECT_EQ(FindIniValue("[a]\nk=" + euro, "a", "k"), std::string(2045, 'a'));
    // Ending exactly at the limit is kept whole.
    const std::string exact = std::string(2045, 'a') + "\xC3\xA6" + "b";
    // 2045 + 2 = 2047 bytes ends right at the limit, so only the final "b" is cut.
    EXPECT_EQ(FindIniValue("[a]\nk=" + exact, "a", "k"), exact.substr(0, 2047));
}

// Starting from empty text, the section header is created once and LF is used as the line end.
TEST(SetIniValueTest, NewFileHoldsExactlyTheTwoKeys) {
    std::string text = *SetIniValue("", "window", "Top", "113");
    text = *SetIniValue(text, "window", "Left", "217");
    EXPECT_EQ(text, "[window]\nTop=113\nLeft=217\n");
}

// The key is found without regard to case, and the blanks around "=" on the old line are kept.
TEST(SetIniValueTest, ForeignFileChangesOnlyTheKeyLine) {
    const std::string file = test::Fixture("config-foreign.ini");
    std::string expected = file;
    expected.replace(expected.find("top = 40"), 8, "top = 113");
    EXPECT_EQ(SetIniValue(file, "window", "Top", "113"), expected);

    expected = file;
    expected.replace(expected.find("Left=12"), 7, "Left=-5");
    EXPECT_EQ(SetIniValue(file, "Window", "LEFT", "-5"), expected);
}

// Comment and blank lines after the last key line don't count; 10 is the length of "Width=300\n",
// so the new line goes directly after it.
TEST(SetIniValueTest, NewKeyFollowsTheLastKeyLineOfTheFirstSection) {
    const std::string file = test::Fixture("config-foreign.ini");
    std::string expected = file;
    expected.insert(expected.find("Width=300\n") + 10, "Height=90\n");
    EXPECT_EQ(SetIniValue(file, "window", "Height", "90"), expected);
}

// The note and the blank line stay below the new key.
TEST(SetIniValueTest, NewKeyInSectionWithoutKeysFollowsItsHeader) {
    EXPECT_EQ(SetIniValue("[a]\n; note\n\n[b]\n", "a", "k", "1"), "[a]\nk=1\n; note\n\n[b]\n");
}

TEST(SetIniValueTest, NewSectionGoesAtTheEnd) {
    // The fixture has no final line end; the last line gets one first.
    const std::string file = test::Fixture("config-foreign.ini");
    EXPECT_EQ(SetIniValue(file, "extra", "k", "v"), file + "\n[extra]\nk=v\n");
    // The missing line end is added before the new key, and the new key gets a line end of its
    // own.
    EXPECT_EQ(SetIniValue("[a]\nk=1", "a", "m", "2"), "[a]\nk=1\nm=2\n");
}

TEST(SetIniValueTest, KeepsCrLfLineEnds) {
    EXPECT_EQ(SetIniValue("[about]\r\nLang=da\r\n", "window", "Top", "1"),
              "[about]\r\nLang=da\r\n[window]\r\nTop=1\r\n");
    // Changing a key rewrites only that line; the missing final line end is not added, since no
    // line is appended.
    EXPECT_EQ(SetIniValue("[window]\r\nTop=1\r\nLeft=2", "window", "Top", "3"),
              "[window]\r\nTop=3\r\nLeft=2");
    EXPECT_EQ(SetIniValue("[window]\r\nTop=1", "window", "Left", "2"),
              "[window]\r\nTop=1\r\nLeft=2\r\n");
}

// A file cut after the CR of its last CRLF: the value keeps no CR, and a
// new key completes the ending rather than doubling the CR.
TEST(SetIniValueTest, LastLineEndingInALoneCr) {
    EXPECT_EQ(SetIniValue("[window]\r\nTop=1\r", "window", "Left", "2"),
              "[window]\r\nTop=1\r\nLeft=2\r\n");
    EXPECT_EQ(SetIniValue("[window]\r\nTop=1\r", "window", "Top", "3"), "[window]\r\nTop=3\r");
    // The lone CR is completed to CRLF, yet the new lines use LF, the text's first line end.
    EXPECT_EQ(SetIniValue("[a]\nk=1\r", "b", "m", "2"), "[a]\nk=1\r\n[b]\nm=2\n");
}

// New lines follow the text's first line ending, whatever ends the others.
TEST(SetIniValueTest, NewLinesTakeTheFirstLineEnding) {
    // The first line end found decides, even where later lines end otherwise; text with no line
    // end at all gets LF.
    struct Case {
        std::string text, section, key, value, expected;
    };
    const Case cases[] = {
        {"[about]\rLang=da\r", "window", "Top", "1", "[about]\rLang=da\r[window]\rTop=1\r"},
        {"[window]\rTop=1", "window", "Left", "2", "[window]\rTop=1\rLeft=2\r"},
        {"[a]\rk=1\r[b]\rm=2\r", "a", "n", "3", "[a]\rk=1\rn=3\r[b]\rm=2\r"},
        {"[window]\rTop=1\rLeft=2\r", "window", "Top", "3", "[window]\rTop=3\rLeft=2\r"},
        {"[a]\rk=1\nm=2", "a", "n", "3", "[a]\rk=1\nm=2\rn=3\r"},
        {"[a]\nk=1\r\nm=2", "a", "n", "3", "[a]\nk=1\r\nm=2\nn=3\n"},
        {"[a]\r\nk=1\rm=2", "a", "n", "3", "[a]\r\nk=1\rm=2\r\nn=3\r\n"},
        {"[a]", "a", "k", "1", "[a]\nk=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(SetIniValue(c.text, c.section, c.key, c.value), c.expected);
    }
}

// These values would be changed by trimming or by quote removal if they were written raw, so
// SetIniValue has to store them in a form that FindIniValue returns unchanged.
TEST(SetIniValueTest, ValuesReadBackUnchanged) {
    for (const std::string value : {"", "plain", " lead", "trail\t", "\"quoted\"", "'single'",
                                    "\"half", "a;b", "x=y", "\xC3\xA6\xC3\xB8"}) {
        std::optional<std::string> text = SetIniValue("[a]\nk=old\n", "a", "k", value);
        ASSERT_TRUE(text) << value;
        EXPECT_EQ(FindIniValue(*text, "a", "k"), value) << *text;
    }
}

// ASCII text as UTF-16 units, without a mark.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes;
    for (char c : ascii) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

// UTF-16 files with a lone surrogate as k's value or an odd last byte: their
// keys read, and a write changes only what it writes.
TEST(SetIniValueTest, BrokenUtf16KeepsItsForeignBytes) {
    struct Case {
        const char* name;
        bool bigEndian;
        std::string loneUnit, trailingByte;
    };
    using std::string_literals::operator""s;
    const Case cases[] = {
        {"high LE", false, "\x00\xD8"s, ""}, {"low LE", false, "\x00\xDC"s, ""},
        {"high BE", true, "\xD8\x00"s, ""},  {"low BE", true, "\xDC\x00"s, ""},
        {"odd byte LE", false, "", "Z"},     {"high and odd byte BE", true, "\xDB\xFF", "Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lone unit must be whole 2-byte units, or the case would misalign every code unit
        // after it.
        ASSERT_EQ(c.loneUnit.size() % 2, 0u);
        // `last` is text placed before the odd trailing byte, so the expected bytes after an edit
        // can be built from the same template.
        const auto file = [&](const std::string& last) {
            return (c.bigEndian ? "\xFE\xFF" : "\xFF\xFE") + Utf16("[a]\r\nk=", c.bigEndian) +
                   c.loneUnit + Utf16("\r\nm=1\r\n" + last, c.bigEndian) + c.trailingByte;
        };
        std::optional<DecodedText> decoded = DecodeFileText(file(""));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(FindIniValue(decoded->text, "a", "m"), "1");
        // A lone surrogate still reads as a non-empty value of k, while a missing unit leaves k
        // empty.
        EXPECT_EQ(FindIniValue(decoded->text, "a", "k")->empty(), c.loneUnit.empty());

        std::optional<std::string> added = SetIniValue(decoded->text, "a", "n", "2");
        ASSERT_TRUE(added);
        // Re-encoding gives back the lone unit and the odd byte unchanged, with the new key line
        // inserted just before the odd byte.
        EXPECT_EQ(EncodeFileText(*added, decoded->encoding), file("n=2\r\n"));

        std::optional<std::string> changed = SetIniValue(decoded->text, "a", "m", "7");
        ASSERT_TRUE(changed);
        std::string expected = file("");
        // 6 is "m=1" in UTF-16, three units of two bytes each.
        expected.replace(expected.find(Utf16("m=1", c.bigEndian)), 6, Utf16("m=7", c.bigEndian));
        EXPECT_EQ(EncodeFileText(*changed, decoded->encoding), expected);
    }
}

// Refused: a value holding a line end; a section name holding one; a key holding "="; a key that
// is only blanks; and keys starting with ";" or "[", which would read as a comment or a header.
TEST(SetIniValueTest, RefusesWhatCannotReadBack) {
    EXPECT_FALSE(SetIniValue("", "a", "k", "two\nlines"));
    EXPECT_FALSE(SetIniValue("", "a", "k", "cr\r"));
    EXPECT_FALSE(SetIniValue("", "a\n[b]", "k", "v"));
    EXPECT_FALSE(SetIniValue("", "a", "k=x", "v"));
    EXPECT_FALSE(SetIniValue("", "a", " ", "v"));
    EXPECT_FALSE(SetIniValue("", "a", ";k", "v"));
    EXPECT_FALSE(SetIniValue("", "a", "[k", "v"));
}

}  // namespace
}  // namespace pulvik
