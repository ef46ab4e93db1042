/*
 * Tests DecodeFileText and EncodeFileText. DecodeFileText turns a file's raw bytes into a
 * DecodedText (UTF-8 text plus the encoding it was read in), or gives nothing. EncodeFileText
 * writes such text back in a given encoding. The parameterised cases pin which form and mark each
 * kind of input is read as. Further tests check that NUL bytes without a UTF-16 mark are refused,
 * that decoding and then encoding gives back every original byte (broken UTF-16 and fixture files
 * included), and that each form encodes as expected.
 */
#include <gtest/gtest.h>

#include <optional>

#include "settings/TextEncoding.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

using std::string_literals::operator""s;

// One decoding case: the input bytes, the expected form and mark, and the expected UTF-8 text.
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

// The ASSERT stops the test before an empty optional would be dereferenced.
TEST_P(DecodeTest, RecognisesEncodingAndDecodes) {
    const DecodeCase& c = GetParam();
    std::optional<DecodedText> decoded = DecodeFileText(c.bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->encoding.form, c.form);
    EXPECT_EQ(decoded->encoding.byteOrderMark, c.mark);
    EXPECT_EQ(decoded->text, c.text);
}

// The lambda names each test after the case's name, so names must be unique and usable as test
// names. The forms show the rule: a file that is valid UTF-8 throughout stays UTF-8, while any
// invalid sequence (overlong, surrogate, cut short) reads the whole file as Windows-1252, keeping
// a leading UTF-8 mark noted in byteOrderMark.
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
        // A lone surrogate keeps its value in the three-byte form.
        DecodeCase{"Utf16LoneSurrogate",
                   "\xFF\xFE\x3D\xD8"
                   "A\0"s,
                   TextForm::Utf16Le, true,
                   "\xED\xA0\xBD"
                   "A"},
        // The odd byte is no text; it waits aside for the write.
        DecodeCase{"Utf16OddByte",
                   "\xFF\xFE"
                   "A\0B"s,
                   TextForm::Utf16Le, true, "A"},
        // A NUL unit is a character like any other in UTF-16.
        DecodeCase{"Utf16Nul", "\xFF\xFE\0\0A\0"s, TextForm::Utf16Le, true, "\0A"s}),
    [](const auto& info) { return std::string(info.param.name); });

// Any NUL byte without a UTF-16 mark: UTF-16 saved without its mark, or
// something that is no text at all.
TEST(TextEncodingTest, NulWithoutUtf16MarkIsNoKnownEncoding) {
    // All six are refused, including one that starts with a UTF-8 mark.
    const std::string files[] = {
        "[\0a\0]\0\n\0k\0=\0v\0\n\0"s,  // UTF-16 LE without a mark
        "\0[\0a\0]\0\n\0k\0=\0v\0\n"s,  // UTF-16 BE without a mark
        "[a]\nk=v\n\0"s,                // one NUL at the end
        "\0"s,
        "\xEF\xBB\xBF[a]\0\n"s,  // UTF-8 mark
        "[a]\n\xE6\0\n"s,        // otherwise Windows-1252
    };
    for (const std::string& bytes : files) {
        // PrintToString shows the failing input's bytes in the failure message.
        EXPECT_FALSE(DecodeFileText(bytes)) << ::testing::PrintToString(bytes);
    }
}

TEST(TextEncodingTest, EveryWindows1252ByteSurvivesARoundTrip) {
    std::string all;
    // Zero is left out: a NUL without a UTF-16 mark makes the file undecodable.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    std::optional<DecodedText> decoded = DecodeFileText(all);
    ASSERT_TRUE(decoded);
    // The range includes bytes that cannot form valid UTF-8, so the whole file must fall back to
    // Windows-1252.
    ASSERT_EQ(decoded->encoding.form, TextForm::Windows1252);
    // Even the bytes Windows-1252 leaves undefined must map back to themselves.
    EXPECT_EQ(EncodeFileText(decoded->text, decoded->encoding), all);
}

// Files that no strict decoding could give back: each keeps every byte.
TEST(TextEncodingTest, BrokenUtf16SurvivesARoundTrip) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"lone high surrogate LE", "\xFF\xFEx\0\x00\xD8y\0"s},
        {"lone low surrogate LE", "\xFF\xFEx\0\x00\xDCy\0"s},
        {"lone high surrogate BE", "\xFE\xFF\0x\xD8\x00\0y"s},
        {"lone low surrogate BE", "\xFE\xFF\0x\xDC\x00\0y"s},
        {"low before high", "\xFF\xFE\x00\xDC\x00\xD8"s},
        {"high surrogate last", "\xFF\xFEx\0\x00\xD8"s},
        {"high surrogate then odd byte", "\xFF\xFEx\0\x00\xD8y"s},
        {"odd last byte LE", "\xFF\xFEx\0y"s},
        {"odd last byte BE", "\xFE\xFF\0x\xD8"s},
        {"mark and one byte", "\xFF\xFE\xFF"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<DecodedText> decoded = DecodeFileText(c.bytes);
        // Each broken file still decodes, and the encoding kept from decoding is enough to restore
        // its bytes.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(EncodeFileText(decoded->text, decoded->encoding), c.bytes);
    }
}

TEST(TextEncodingTest, FixtureFilesSurviveARoundTrip) {
    for (const char* name :
         {"da-windows1252.ini", "config-utf16le.ini", "config-utf16be.ini", "config-foreign.ini"}) {
        std::string bytes = test::Fixture(name);
        // An empty read would let the round trip pass on nothing, so a missing fixture fails here
        // first.
        ASSERT_FALSE(bytes.empty()) << name;
        std::optional<DecodedText> decoded = DecodeFileText(bytes);
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(EncodeFileText(decoded->text, decoded->encoding), bytes) << name;
    }
}

// The fixture holds non-ASCII letters and punctuation, and both searched phrases must come out as
// UTF-8.
TEST(TextEncodingTest, Windows1252FileReadsAsDanish) {
    std::optional<DecodedText> decoded = DecodeFileText(test::Fixture("da-windows1252.ini"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->encoding.form, TextForm::Windows1252);
    EXPECT_NE(decoded->text.find("Du k\xC3\xB8rer med:"), std::string::npos);
    EXPECT_NE(decoded->text.find("S\xC3\xB8ren \xE2\x80\x93 2004 \xE2\x82\xAC"), std::string::npos);
}

TEST(TextEncodingTest, EncodesIntoEachForm) {
    const std::string text = "\xC3\xA6\xE2\x82\xAC\xF0\x9F\x98\x80";  // æ € 😀
    using namespace std::string_literals;
    // The encoding's third field is given as an empty string in every case here.
    EXPECT_EQ(EncodeFileText(text, {TextForm::Utf8, false, ""}), text);
    // With byteOrderMark set, the UTF-8 mark goes before the text and nothing else changes.
    EXPECT_EQ(EncodeFileText(text, {TextForm::Utf8, true, ""}), "\xEF\xBB\xBF" + text);
    EXPECT_EQ(EncodeFileText(text, {TextForm::Utf16Le, true, ""}),
              "\xFF\xFE\xE6\0\xAC\x20\x3D\xD8\x00\xDE"s);
    EXPECT_EQ(EncodeFileText(text, {TextForm::Utf16Be, true, ""}),
              "\xFE\xFF\0\xE6\x20\xAC\xD8\x3D\xDE\x00"s);
    // Windows-1252 holds no emoji.
    EXPECT_EQ(EncodeFileText(text, {TextForm::Windows1252, false, ""}), "\xE6\x80?");
}

}  // namespace
}  // namespace pulvik
