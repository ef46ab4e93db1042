#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "format/NumberPattern.h"
#include "support/TestLocales.h"

namespace pulvik {
namespace {

// Without a locale FormatByPattern takes the program's current separators,
// which no test but the one of SetNumberSeparators changes: "," and ".".
class NumberPatternTest : public ::testing::Test {};

Locale WithSeparators(const std::string& thousands, const std::string& decimal) {
    Locale locale;
    locale.thousands = thousands;
    locale.decimal = decimal;
    return locale;
}

struct PatternCase {
    const char* pattern;
    long double value;
    const char* danish;
    const char* english;
};

// The program's five patterns at zero, halves, tiny and grouped values.
const PatternCase kProgramPatternCases[] = {
    {" ###,###.##", 0, " ", " "},
    {" ###,###.##", 0.5L, " ,5", " .5"},
    {" ###,###.##", 0.05L, " ,05", " .05"},
    {" ###,###.##", 0.004L, " ,00", " .00"},
    {" ###,###.##", 0.0009765625L, " ", " "},
    {" ###,###.##", 0.125L, " ,13", " .13"},
    {" ###,###.##", 19, " 19", " 19"},
    {" ###,###.##", 56860.12109375L, " 56.860,12", " 56,860.12"},
    {" ###,###.##", 1234567890, " 1.234.567.890", " 1,234,567,890"},
    {" ###,###.##", 999.99609375L, " 1.000", " 1,000"},
    {" ###,###.##", -1, "- 1", "- 1"},
    {" ###,###.##", -1234.5L, "- 1.234,5", "- 1,234.5"},
    {" ###,###.##", -0.0009765625L, " ", " "},
    {" ###,###.####", 0.0000099L, " ", " "},
    {" ###,###.####", 0.00001L, " ,0000", " .0000"},
    {" ###,###.####", 0.00005L, " ,0001", " .0001"},
    {" ###,###.####", 0.45484L, " ,4548", " .4548"},
    {"###,###", 0, "", ""},
    {"###,###", 0.4L, "", ""},
    {"###,###", 0.5L, "1", "1"},
    {"###,###", 1.5L, "2", "2"},
    {"###,###", 2.5L, "3", "3"},
    {"###,###", 536330240, "536.330.240", "536,330,240"},
    {"###,###.##", 0, "", ""},
    {"###,###.##", 0.003L, ",00", ".00"},
    {"###,###.##", 1048575.5L, "1.048.575,5", "1,048,575.5"},
    {"###,###.##", 1000.125L, "1.000,13", "1,000.13"},
    {"###0.00", 0, "0,00", "0.00"},
    {"###0.00", 0.5L, "0,50", "0.50"},
    {"###0.00", 12345.678L, "12345,68", "12345.68"},
    // A negative zero and a value that rounds to zero are never negative.
    {"###0.00", -0.004L, "0,00", "0.00"},
    {"###,###", -0.0L, "", ""},
    // The largest value a pattern still writes.
    {"###,###", 999999999999999999.4L, "999.999.999.999.999.999", "999,999,999,999,999,999"},
};

TEST_F(NumberPatternTest, ProgramPatternsInDanishAndEnglish) {
    for (const PatternCase& c : kProgramPatternCases) {
        SCOPED_TRACE(std::string(c.pattern) + " with " +
                     std::to_string(static_cast<double>(c.value)));
        EXPECT_EQ(FormatByPattern(c.pattern, c.value, DanishLocale()), c.danish);
        EXPECT_EQ(FormatByPattern(c.pattern, c.value, DefaultLocale()), c.english);
        EXPECT_EQ(FormatByPattern(c.pattern, c.value), c.english);
    }
}

// Placement of digits and literals in patterns the program does not use.
TEST_F(NumberPatternTest, PlaceholdersAndLiterals) {
    const struct {
        const char* pattern;
        long double value;
        const char* expected;
    } cases[] = {
        {"#", 12345, "12345"},       // surplus digits come out at the first placeholder
        {"##x##", 12345, "123x45"},  // literals stay between the digits
        {"0000", 7, "0007"},         // forced integer digits
        {"#0##", 5, "005"},          // forcing starts at the first 0
        {"#,##0", 1234567, "1,234,567"},
        {"[#.0] kr", 3.25L, "[3.3] kr"},
        {"#.#0#", 1.5L, "1.50"},      // forced decimals up to the last 0
        {".00", -0.5L, "-.50"},       // the sign stands before everything
        {"#.##.#", 1.234L, "1.234"},  // only the first point counts; later ones vanish
        {"x#", -3, "-x3"},
        {"#.##", 9.995L, "10"},  // a carry through every digit
        {"abc", 5, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatByPattern(c.pattern, c.value), c.expected);
    }
}

TEST_F(NumberPatternTest, GeneralFormForWhatPatternsCannotShow) {
    const long double infinity = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(FormatByPattern(" ###,###.##", 1e18L), "1E+18");
    EXPECT_EQ(FormatByPattern(" ###,###.##", 999999999999999999.6L), "1E+18");
    EXPECT_EQ(FormatByPattern("###0.00", -123456789012345678901.0L), "-1.23456789012346E+20");
    EXPECT_EQ(FormatByPattern("###,###", infinity), "INF");
    EXPECT_EQ(FormatByPattern("###,###", -infinity), "-INF");
    EXPECT_EQ(FormatByPattern("###,###", std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatByPattern("", 1234.5L), "1234.5");
    EXPECT_EQ(FormatByPattern("###,###", 2.5e20L, DanishLocale()), "2,5E+20");
}

TEST_F(NumberPatternTest, SeparatorsAreSingleCharacters) {
    const std::string noBreakSpace = "\u00A0";
    struct Case {
        std::string thousands, decimal;
        std::string expected;
    };
    const Case cases[] = {
        // The Arabic decimal separator has two bytes.
        {noBreakSpace, "\u066B", "1" + noBreakSpace + "234" + noBreakSpace + "567\u066B5"},
        {"", ",", "1234567,5"},       // no grouping
        {"ab", "..", "1,234,567.5"},  // too long: defaults
        {"\xC3", "", "1,234,567.5"},  // a broken UTF-8 byte and an empty point
        {"\xE2\x80\xAF", "'",
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567'5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thousands + " " + c.decimal);
        const Locale checked = CheckedLocale(WithSeparators(c.thousands, c.decimal));
        EXPECT_EQ(FormatByPattern("###,###.##", 1234567.5L, checked), c.expected);
    }
}

// The program's current separators, which the application object sets; put
// back at the end for the other tests.
TEST_F(NumberPatternTest, SetNumberSeparatorsChangesTheFormWithoutALocale) {
    SetNumberSeparators(".", ",");
    EXPECT_EQ(FormatByPattern("###,###.##", 1234567.5L), "1.234.567,5");
    SetNumberSeparators("ab", "");
    EXPECT_EQ(FormatByPattern("###,###.##", 1234567.5L), "1,234,567.5");
    SetNumberSeparators(",", ".");
}

}  // namespace
}  // namespace pulvik
