/*
 * Tests IntToStr, which writes a plain decimal down to the lowest int64. It also tests StrToInt,
 * which reads a 32-bit int from text with leading spaces, an optional sign, and decimal digits or
 * hex digits after "$", "0x" or "x". For anything else StrToInt throws EConvertError quoting the
 * whole text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "format/Exception.h"
#include "format/IntegerText.h"

namespace pulvik {
namespace {

TEST(IntegerTextTest, IntToStrIsPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(217), "217");
    EXPECT_EQ(IntToStr(-113), "-113");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(IntegerTextTest, StrToIntAccepts) {
    // Hex is read as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 the lowest int; leading
    // zeros may run past eight hex digits, and a sign goes before the prefix.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"+12", 12},
        {"217", 217},
        {"-113", -113},
        {" 7", 7},
        {"   -12", -12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"$1F", 31},
        {"$1f", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"-$1F", -31},
        {"$FFFFFFFF", -1},
        {"$80000000", std::numeric_limits<std::int32_t>::min()},
        {"$000000000FF", 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

TEST(IntegerTextTest, StrToIntRefusesWithTheWholeText) {
    // Refused are trailing or inner spaces, a leading tab, double signs, a sign after the prefix,
    // a prefix with no digits, decimals outside the int32 range and a ninth significant hex digit.
    const char* const refused[] = {
        "",     "-",     "+",          "- 1",         "+-1",
        "12 ",  "12abc", "1 2",        "\t7",         "Fejl",
        "1.5",  "1e3",   "2147483648", "-2147483649", "99999999999999999999",
        "$",    "0x",    "x",          "$100000000",  "$1G",
        "0x-1", "$ 1",   "--1",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace pulvik
