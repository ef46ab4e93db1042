/*
 * Tests the INI file layer over a fake platform whose in-memory `files` map stands in for the
 * disk. TIniFile keeps no copy of the text: each read goes back to the platform and decodes
 * whatever bytes are there, and each write re-encodes the edited text in the file's own encoding.
 * ConfigFilePath, ReadStoredPosition and SavePosition sit on top and handle the window position
 * beside the program. The tests also pin what happens on failure: reads fall back to missing or to
 * the default, and writes raise EIniFileException while the old bytes stay as they were.
 */
#include <gtest/gtest.h>

#include "settings/ConfigFile.h"
#include "settings/IniFile.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

using namespace std::string_literals;

// With the fake platform's default program path, ConfigFilePath gives this path, as the
// LiesBesideTheProgram test checks.
const std::string kConfig = "/opt/pulvik/config.ini";

// Builds UTF-16LE without a mark by putting a zero byte after each char, so it is only right for
// ASCII input.
std::string Utf16Le(const std::string& ascii) {
    std::string out;
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

std::string Utf16Be(const std::string& ascii) {
    std::string out;
    for (char c : ascii) out += std::string{'\0', c};
    return out;
}

// Swaps the first occurrence only; `from` must occur in `text`, or find gives npos and replace
// throws.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(IniFileTest, MissingFileReadsAsMissing) {
    FakePlatform platform;
    TIniFile ini(platform, kConfig);
    EXPECT_EQ(ini.ReadValue("window", "Top"), std::nullopt);
    EXPECT_EQ(ini.ReadString("window", "Top", "Fejl"), "Fejl");
    EXPECT_EQ(ini.FileName(), kConfig);
}

// A file of exactly kMaxIniFileBytes still reads; a single byte more and the whole file reads as
// missing, even though the key lies near its start.
TEST(IniFileTest, FileOverOneMebibyteReadsAsMissing) {
    FakePlatform platform;
    std::string big = "[window]\nTop=7\n";
    platform.files[kConfig] = big + std::string(kMaxIniFileBytes - big.size(), ';');
    EXPECT_EQ(TIniFile(platform, kConfig).ReadValue("window", "Top"), "7");
    platform.files[kConfig] += ";";
    EXPECT_EQ(TIniFile(platform, kConfig).ReadValue("window", "Top"), std::nullopt);
}

// The object is made before the file exists, so each read must go back to the platform rather than
// to a copy taken at construction.
TEST(IniFileTest, EveryReadSeesTheFileAsItIsNow) {
    FakePlatform platform;
    TIniFile ini(platform, kConfig);
    platform.files[kConfig] = "[about]\nLang=da\n";
    EXPECT_EQ(ini.ReadString("about", "Lang", "Fejl"), "da");
    platform.files[kConfig] = "[about]\nLang=en\n";
    EXPECT_EQ(ini.ReadString("about", "Lang", "Fejl"), "en");
    platform.files.erase(kConfig);
    EXPECT_EQ(ini.ReadString("about", "Lang", "Fejl"), "Fejl");
}

TEST(IniFileTest, ReadsEachEncoding) {
    FakePlatform platform;
    TIniFile ini(platform, kConfig);
    const std::pair<const char*, const char*> files[] = {{"config-utf16le.ini", "da"},
                                                         {"config-utf16be.ini", "da"}};
    for (const auto& [name, lang] : files) {
        platform.files[kConfig] = test::Fixture(name);
        EXPECT_EQ(ini.ReadValue("about", "Lang"), lang) << name;
        EXPECT_EQ(ini.ReadValue("window", "Left"), "7") << name;
    }
    platform.files[kConfig] = test::Fixture("da-windows1252.ini");
    // Text decoded from the Windows-1252 file comes back as UTF-8.
    EXPECT_EQ(ini.ReadValue("Text", "LblDiskFree"), "Fri plads p\xC3\xA5 drev");
    // A leading UTF-8 mark is dropped before parsing, or the first header would not start with
    // "[".
    platform.files[kConfig] = "\xEF\xBB\xBF[about]\nLang=da\n";
    EXPECT_EQ(ini.ReadValue("about", "Lang"), "da");
}

TEST(IniFileTest, WriteKeepsTheFilesEncodingAndOtherBytes) {
    FakePlatform platform;
    TIniFile ini(platform, kConfig);

    std::string le = test::Fixture("config-utf16le.ini");
    platform.files[kConfig] = le;
    ini.WriteString("window", "Top", "113");
    // Only the changed key line differs, and the file stays UTF-16 in the same byte order.
    EXPECT_EQ(platform.files[kConfig], Replaced(le, Utf16Le("Top=5"), Utf16Le("Top=113")));

    std::string be = test::Fixture("config-utf16be.ini");
    platform.files[kConfig] = be;
    ini.WriteString("window", "Left", "-1");
    EXPECT_EQ(platform.files[kConfig], Replaced(be, Utf16Be("Left=7"), Utf16Be("Left=-1")));

    std::string cp1252 = test::Fixture("da-windows1252.ini");
    platform.files[kConfig] = cp1252;
    ini.WriteString("Title", "PulvikFrm", "Pulvik \xC3\xA6");
    // The UTF-8 value is stored in the file's single-byte encoding, and the file's CR line ends
    // stay as they were.
    EXPECT_EQ(platform.files[kConfig], Replaced(cp1252, "=Pulvik\r", "=Pulvik \xE6\r"));

    platform.files[kConfig] = "\xEF\xBB\xBF[window]\r\nTop=1\r\n";
    ini.WriteString("window", "Left", "2");
    // The mark stays, and the new key line takes the file's CRLF ending.
    EXPECT_EQ(platform.files[kConfig], "\xEF\xBB\xBF[window]\r\nTop=1\r\nLeft=2\r\n");
}

TEST(IniFileTest, FailedWriteRaisesAndLeavesTheFile) {
    FakePlatform platform;
    platform.files[kConfig] = "[window]\nTop=1\n";
    platform.failWrites = true;
    TIniFile ini(platform, kConfig);
    try {
        ini.WriteString("window", "Top", "2");
        FAIL() << "no failure raised";
    } catch (const EIniFileException& e) {
        // The message names the path that failed.
        EXPECT_STREQ(e.what(), "Unable to write to /opt/pulvik/config.ini");
    }
    EXPECT_EQ(platform.files[kConfig], "[window]\nTop=1\n");
}

// SetIniValue refuses a value holding a line end, so the write raises before any file exists.
TEST(IniFileTest, ValueThatCannotBeStoredRaisesWithoutWriting) {
    FakePlatform platform;
    EXPECT_THROW(TIniFile(platform, kConfig).WriteString("window", "Top", "1\n[x]"),
                 EIniFileException);
    EXPECT_TRUE(platform.files.empty());
}

// A path that exists but can't be read, whether it is too large or is listed in otherPaths, must
// not be overwritten with a fresh file holding only the new key.
TEST(IniFileTest, FileThatIsThereButUnreadableIsNeverReplaced) {
    FakePlatform platform;
    std::string big(kMaxIniFileBytes + 1, ';');
    platform.files[kConfig] = big;
    platform.otherPaths.insert("/opt/pulvik/folder.ini");
    for (const std::string& name : {kConfig, "/opt/pulvik/folder.ini"s}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(TIniFile(platform, name).WriteString("window", "Top", "1"), EIniFileException);
    }
    EXPECT_EQ(platform.files[kConfig], big);
    EXPECT_EQ(platform.files.count("/opt/pulvik/folder.ini"), 0u);
}

TEST(ConfigFileTest, LiesBesideTheProgram) {
    FakePlatform platform;
    EXPECT_EQ(ConfigFilePath(platform), kConfig);
    platform.programPath = "/pulvik";
    EXPECT_EQ(ConfigFilePath(platform), "/config.ini");
}

// A missing file gives nullopt for both fields, not empty strings.
TEST(ConfigFileTest, FirstSaveMakesTheFileAndReadsBack) {
    FakePlatform platform;
    StoredPosition missing = ReadStoredPosition(platform);
    EXPECT_EQ(missing.top, std::nullopt);
    EXPECT_EQ(missing.left, std::nullopt);

    SavePosition(platform, "113", "217");
    EXPECT_EQ(platform.files[kConfig], "[window]\nTop=113\nLeft=217\n");
    // Both keys go into a single EditFile call, so a save is one write and not two.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"EditFile " + kConfig}));
    StoredPosition stored = ReadStoredPosition(platform);
    EXPECT_EQ(stored.top, "113");
    EXPECT_EQ(stored.left, "217");
}

// An empty value reads as "", not as missing, and blanks around a value are trimmed.
TEST(ConfigFileTest, ReadGivesTheTextsAsStored) {
    FakePlatform platform;
    platform.files[kConfig] = "[window]\nTop=\nLeft= -40 \n";
    StoredPosition stored = ReadStoredPosition(platform);
    EXPECT_EQ(stored.top, "");
    EXPECT_EQ(stored.left, "-40");
}

TEST(ConfigFileTest, SaveKeepsTheLanguageAndForeignSections) {
    FakePlatform platform;
    platform.files[kConfig] = "[about]\nLang=en\n[mine]\nx=1\n";
    SavePosition(platform, "-8", "0");
    // A missing section is appended after everything already in the file.
    EXPECT_EQ(platform.files[kConfig], "[about]\nLang=en\n[mine]\nx=1\n[window]\nTop=-8\nLeft=0\n");
}

TEST(ConfigFileTest, FailedSaveKeepsTheWholeOldFile) {
    FakePlatform platform;
    platform.failWrites = true;
    platform.files[kConfig] = "[window]\nTop=1\nLeft=2\n";
    // Since the two keys go in a single write, a failure can't leave a new Top beside an old Left.
    EXPECT_THROW(SavePosition(platform, "10", "20"), EIniFileException);
    EXPECT_EQ(platform.files[kConfig], "[window]\nTop=1\nLeft=2\n");
}

}  // namespace
}  // namespace pulvik
