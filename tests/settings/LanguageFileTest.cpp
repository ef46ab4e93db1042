/*
 * Tests the language lookup done once per timer tick. ReadLanguageTick reads Lang from the [about]
 * section of config.ini, maps that code to a file in the lang directory through LanguageFilePath,
 * and reads every key of the kLanguageKeys table from that file. Each read goes back to the
 * platform, so changes to either file show at the next tick. A key that can't be read gives
 * "LangFejl", while a key with an empty value gives "". A code that would lead outside the lang
 * directory names no file at all.
 */
#include <gtest/gtest.h>

#include "settings/LanguageFile.h"
#include "settings/TextEncoding.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

const std::string kConfig = "/opt/pulvik/config.ini";
const std::string kLangDir = "/opt/pulvik/lang/";

// Counts the reads of each file.
class CountingPlatform : public FakePlatform {
  public:
    std::map<std::string, int> reads;
    std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override {
        ++reads[path];
        return FakePlatform::ReadFile(path, maxBytes);
    }
};

// The values a tick holds when no language key can be read.
std::array<std::string, kLanguageItemCount> AllMissing() {
    std::array<std::string, kLanguageItemCount> values;
    values.fill("LangFejl");
    return values;
}

// LanguageItem values index kLanguageKeys directly: entry 0 is the title key and every other entry
// is in the Text section.
TEST(LanguageFileTest, KeysInTableOrder) {
    EXPECT_STREQ(kLanguageKeys[0].section, "Title");
    EXPECT_STREQ(kLanguageKeys[0].key, "PulvikFrm");
    for (std::size_t i = 1; i < kLanguageKeys.size(); ++i) {
        EXPECT_STREQ(kLanguageKeys[i].section, "Text") << i;
    }
    EXPECT_STREQ(kLanguageKeys[static_cast<int>(LanguageItem::LblKlikInfoHD)].key, "LblKlikInfoHD");
    EXPECT_STREQ(kLanguageKeys[static_cast<int>(LanguageItem::TotalLang)].key, "TotalLang");
    EXPECT_STREQ(kLanguageKeys[static_cast<int>(LanguageItem::Sec)].key, "Sec");
}

TEST(LanguageFileTest, DanishFileGivesItsNineteenTexts) {
    CountingPlatform platform;
    platform.files[kConfig] = "[about]\nLang=da\n";
    platform.files[kLangDir + "da.ini"] = test::ShippedLanguageFile("da.ini");

    LanguageTick tick = ReadLanguageTick(platform);
    EXPECT_EQ(tick.langCode, "da");
    const std::array<std::string, kLanguageItemCount> expected = {
        "Pulvik testing",
        "Din computer har v\xC3\xA6ret t\xC3\xA6ndt i:",
        "Du t\xC3\xA6nte din computer:",
        "Du k\xC3\xB8re med:",
        "Din CPU hastighed er lige nu:",
        "Computer info:",
        "Harddisk info:",
        "RamInfo:",
        "H\xC3\xB8jreklik og v\xC3\xA6lg format",
        "H\xC3\xB8jreklik og v\xC3\xA6lg format",
        "Ialt:",
        "Ram i brug:",
        "Ram fri:",
        "Fri plads p\xC3\xA5 drev",
        "Brugt plads p\xC3\xA5 drev",
        "dage",
        "timer",
        "min",
        "sek"};
    EXPECT_EQ(tick.values, expected);
    EXPECT_EQ(tick.Value(LanguageItem::Days), "dage");
    // One read of each file per tick.
    EXPECT_EQ(platform.reads[kConfig], 1);
    EXPECT_EQ(platform.reads[kLangDir + "da.ini"], 1);
}

TEST(LanguageFileTest, EnglishFileGivesEveryText) {
    FakePlatform platform;
    platform.files[kConfig] = "[about]\nLang=en\n";
    platform.files[kLangDir + "en.ini"] = test::ShippedLanguageFile("en.ini");
    LanguageTick tick = ReadLanguageTick(platform);
    for (std::size_t i = 0; i < kLanguageItemCount; ++i) {
        EXPECT_NE(tick.values[i], "LangFejl") << kLanguageKeys[i].key;
        EXPECT_FALSE(tick.values[i].empty()) << kLanguageKeys[i].key;
    }
    EXPECT_EQ(tick.Value(LanguageItem::TotalLang), "Total:");
}

TEST(LanguageFileTest, MissingLanguageFileGivesLangFejlEverywhere) {
    FakePlatform platform;
    platform.files[kConfig] = "[about]\nLang=xx\n";
    LanguageTick tick = ReadLanguageTick(platform);
    EXPECT_EQ(tick.langCode, "xx");
    EXPECT_EQ(tick.values, AllMissing());
}

// With no config file the code falls back to "Fejl", and that code is then looked up like any
// other.
TEST(LanguageFileTest, MissingCodeReadsTheFileOfFejl) {
    FakePlatform platform;
    platform.files[kLangDir + "Fejl.ini"] = "[Title]\nPulvikFrm=Fejl-titel\n";
    LanguageTick tick = ReadLanguageTick(platform);
    EXPECT_EQ(tick.langCode, "Fejl");
    EXPECT_EQ(tick.Value(LanguageItem::PulvikFrm), "Fejl-titel");
    EXPECT_EQ(tick.Value(LanguageItem::LblOSInfo), "LangFejl");
}

// An empty code is used as it stands, so the file name is just ".ini".
TEST(LanguageFileTest, EmptyCodeReadsDotIni) {
    FakePlatform platform;
    platform.files[kConfig] = "[about]\nLang=\n";
    platform.files[kLangDir + ".ini"] = "[Text]\nSec=s\n";
    LanguageTick tick = ReadLanguageTick(platform);
    EXPECT_EQ(tick.langCode, "");
    EXPECT_EQ(tick.Value(LanguageItem::Sec), "s");
}

TEST(LanguageFileTest, MissingKeyAndEmptyValueAffectOnlyTheirRows) {
    FakePlatform platform;
    platform.files[kConfig] = "[about]\nLang=da\n";
    std::string file = test::ShippedLanguageFile("da.ini");
    // 12 is the length of "Hours=timer\n", so the whole line goes; 11 covers "Minutes=min", which
    // leaves the value empty.
    file.erase(file.find("Hours=timer\n"), 12);
    file.replace(file.find("Minutes=min"), 11, "Minutes=");
    platform.files[kLangDir + "da.ini"] = file;

    LanguageTick tick = ReadLanguageTick(platform);
    EXPECT_EQ(tick.Value(LanguageItem::Hours), "LangFejl");
    EXPECT_EQ(tick.Value(LanguageItem::Minutes), "");
    EXPECT_EQ(tick.Value(LanguageItem::Days), "dage");
    EXPECT_EQ(tick.Value(LanguageItem::Sec), "sek");
}

// Codes holding a separator, a NUL, or consisting of only dots make LanguageFilePath give "". No
// file is read, yet langCode still reports the code as written in the config.
TEST(LanguageFileTest, CodeCannotReachOutsideLang) {
    using namespace std::string_literals;
    FakePlatform platform;
    // Files the unsafe codes would name if joined unchecked.
    for (const std::string& name :
         {"/opt/pulvik/x.ini"s, "/opt/pulvik/lang/...ini"s, "/opt/pulvik/lang/..ini"s,
          "/opt/pulvik/lang/a/b.ini"s, "/opt/pulvik/lang/a\\b.ini"s, "/opt/pulvik/lang/a"s}) {
        platform.files[name] = "[Title]\nPulvikFrm=reached\n";
    }
    for (const std::string& code : {"../x"s, ".."s, "."s, "a/b"s, "a\\b"s, "a\0b"s}) {
        // UTF-16, the one form in which a config can hold a NUL.
        platform.files[kConfig] =
            EncodeFileText("[about]\nLang=" + code + "\n", {TextForm::Utf16Le, true, ""});
        LanguageTick tick = ReadLanguageTick(platform);
        EXPECT_EQ(tick.langCode, code);
        EXPECT_EQ(tick.values, AllMissing()) << code;
        EXPECT_EQ(LanguageFilePath(platform, code), "") << code;
    }
    EXPECT_EQ(LanguageFilePath(platform, "da"), kLangDir + "da.ini");
}

// No result is kept between ticks: editing the language file, or switching the code, changes the
// very next result.
TEST(LanguageFileTest, ChangesShowAtTheNextTick) {
    FakePlatform platform;
    platform.files[kConfig] = "[about]\nLang=da\n";
    platform.files[kLangDir + "da.ini"] = "[Title]\nPulvikFrm=one\n";
    platform.files[kLangDir + "en.ini"] = "[Title]\nPulvikFrm=two\n";
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "one");

    platform.files[kLangDir + "da.ini"] = "[Title]\nPulvikFrm=changed\n";
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "changed");

    platform.files[kConfig] = "[about]\nLang=en\n";
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "two");

    platform.files[kLangDir + "en.ini"] = "[Title]\n";
    // The file exists but lacks the key, which reads the same as a missing file.
    EXPECT_EQ(ReadLanguageTick(platform).Value(LanguageItem::PulvikFrm), "LangFejl");
}

}  // namespace
}  // namespace pulvik
