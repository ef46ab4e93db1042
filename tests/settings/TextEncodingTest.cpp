#include <gtest/gtest.h>

#include "SettingsTestFiles.h"
#include "settings/TextEncoding.h"

namespace pulvik {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    TextForm form;
    bool mark;
    std::string text;
};

// Test names carry the case's name, not its bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, RecognisesEncodingAndDecodes) {
    const DecodeCase& c = GetParam();
    DecodedText decoded = DecodeFileText(c.bytes);
    EXPECT_EQ(decoded.encoding.form, c.form);
    EXPECT_EQ(decoded.encoding.byteOrderMark, c.mark);
    EXPECT_EQ(decoded.text, c.text);
}

using std::string_literals::operator""s;

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTest,
    ::testing::Values(
        DecodeCase{"Empty", "", TextForm::Utf8, false, ""},
        DecodeCase{"Utf8", "Lang=\xC3\xA6\xC3\xB8\xC3\xA5", TextForm::Utf8, false,
                   "Lang=\xC3\xA6\xC3\xB8\xC3\xA5"},
        DecodeCase{"Utf8Mark", "\xEF\xBB\xBFLang=da", TextForm::Utf8, true, "Lang=da"},
        DecodeCase{"FourByteUtf8", "\xF0\x9F\x98\x80", TextForm::Utf8, false, "\xF0\x9F\x98\x80"},
        DecodeCase{"Latin1Letter", "p\xE5", TextForm::Windows1252, false, "p\xC3\xA5"},
        DecodeCase{"EuroAndDash", "\x80\x96", TextForm::Windows1252, false,
                   "\xE2\x82\xAC\xE2\x80\x93"},
        DecodeCase{"UndefinedBytesAsControls", "\x81\x9F", TextForm::Windows1252, false,
                   "\xC2\x81\xC5\xB8"},
        DecodeCase{"Overlong", "\xC0\xAF", TextForm::Windows1252, false, "\xC3\x80\xC2\xAF"},
        DecodeCase{"SurrogateInUtf8", "\xED\xA0\x80", TextForm::Windows1252, false,
                   "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        DecodeCase{"CutAtEnd", "a\xC3", TextForm::Windows1252, false, "a\xC3\x83"},
        DecodeCase{"Utf8MarkThenInvalid", "\xEF\xBB\xBF\xE6", TextForm::Windows1252, true,
                   "\xC3\xA6"},
        DecodeCase{"Utf16Le",
                   "\xFF\xFE"
                   "A\0\xE6\0"s,
                   TextForm::Utf16Le, true, "A\xC3\xA6"},
        DecodeCase{"Utf16Be",
                   "\xFE\xFF"
                   "\0A\0\xE6"s,
                   TextForm::Utf16Be, true, "A\xC3\xA6"},
        DecodeCase{"Utf16Pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, TextForm::Utf16Le, true,
                   "\xF0\x9F\x98\x80"},
        DecodeCase{"Utf16LoneSurrogate",
                   "\xFF\xFE\x3D\xD8"
                   "A\0"s,
                   TextForm::Utf16Le, true,
                   "\xEF\xBF\xBD"
                   "A"},
        DecodeCase{"Utf16OddByte",
                   "\xFF\xFE"
                   "A\0B"s,
                   TextForm::Utf16Le, true, "A\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextEncodingTest, EveryWindows1252ByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    DecodedText decoded = DecodeFileText(all);
    ASSERT_EQ(decoded.encoding.form, TextForm::Windows1252);
    EXPECT_EQ(EncodeFileText(decoded.text, decoded.encoding), all);
}

TEST(TextEncodingTest, FixtureFilesSurviveARoundTrip) {
    for (const char* name :
         {"da-windows1252.ini", "config-utf16le.ini", "config-utf16be.ini", "config-foreign.ini"}) {
        std::string bytes = test::Fixture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        DecodedText decoded = DecodeFileText(bytes);
        EXPECT_EQ(EncodeFileText(decoded.text, decoded.encoding), bytes) << name;
    }
}

TEST(TextEncodingTest, Windows1252FileReadsAsDanish) {
    DecodedText decoded = DecodeFileText(test::Fixture("da-windows1252.ini"));
    EXPECT_EQ(decoded.encoding.form, TextForm::Windows1252);
    EXPECT_NE(decoded.text.find("Du k\xC3\xB8rer med:"), std::string::npos);
    EXPECT_NE(decoded.text.find("S\xC3\xB8ren \xE2\x80\x93 2004 \xE2\x82\xAC"), std::string::npos);
}

TEST(TextEncodingTest, EncodesIntoEachForm) {
    const std::string text = "\xC3\xA6\xE2\x82\xAC\xF0\x9F\x98\x80";  // æ € 😀
    using namespace std::string_literals;
    EXPECT_EQ(EncodeFileText(text, {TextForm::Utf8, false}), text);
    EXPECT_EQ(EncodeFileText(text, {TextForm::Utf8, true}), "\xEF\xBB\xBF" + text);
    EXPECT_EQ(EncodeFileText(text, {TextForm::Utf16Le, true}),
              "\xFF\xFE\xE6\0\xAC\x20\x3D\xD8\x00\xDE"s);
    EXPECT_EQ(EncodeFileText(text, {TextForm::Utf16Be, true}),
              "\xFE\xFF\0\xE6\x20\xAC\xD8\x3D\xDE\x00"s);
    // Windows-1252 holds no emoji.
    EXPECT_EQ(EncodeFileText(text, {TextForm::Windows1252, false}), "\xE6\x80?");
}

}  // namespace
}  // namespace pulvik
