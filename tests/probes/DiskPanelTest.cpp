#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "probes/DiskPanel.h"
#include "support/TestLocales.h"

namespace pulvik {
namespace {

// The Danish locale: "." between thousands, "," before decimals.
class DiskPanelTest : public ::testing::Test {
  protected:
    const Locale danish = DanishLocale();
};

struct DiskCase {
    std::int64_t size;
    std::int64_t free;
    const char* code;
    const char* used;
    const char* freeText;
    const char* total;
};

const DiskCase kDiskCases[] = {
    // An 80 GB drive in every unit.
    {80023252992, 20401094656, "B", " 59.622.158.336 Bytes", " 20.401.094.656 Bytes",
     "Ialt: 80.023.252.992 Bytes"},
    {80023252992, 20401094656, "KB", " 58.224.764 KB", " 19.922.944 KB", "Ialt: 78.147.708 KB"},
    {80023252992, 20401094656, "MB", " 56.860,12 MB", " 19.456 MB", "Ialt: 76.316,12 MB"},
    {80023252992, 20401094656, "GB", " 55,53 GB", " 19 GB", "Ialt: 74,53 GB"},
    {80023252992, 20401094656, "TB", " ,0542 TB", " ,0186 TB", "Ialt: ,0728 TB"},
    // A 500 GB drive, full.
    {500107862016, 0, "GB", " 465,76 GB", "  GB", "Ialt: 465,76 GB"},
    {500107862016, 0, "TB", " ,4548 TB", "  TB", "Ialt: ,4548 TB"},
    // Little free space: a tenth of the last place still shows its decimals.
    {1048576, 3000, "MB", " 1 MB", " ,00 MB", "Ialt: 1 MB"},
    {1048576, 1048, "MB", " 1 MB", "  MB", "Ialt: 1 MB"},
    // Both queries failed.
    {-1, -1, "B", "  Bytes", "- 1 Bytes", "Ialt:- 1 Bytes"},
    {-1, -1, "GB", "  GB", "  GB", "Ialt:  GB"},
    // Only the free query failed.
    {1024, -1, "B", " 1.025 Bytes", "- 1 Bytes", "Ialt: 1.024 Bytes"},
};

TEST_F(DiskPanelTest, TextsInEachUnit) {
    for (const DiskCase& c : kDiskCases) {
        SCOPED_TRACE(::testing::Message() << c.size << " / " << c.free << " in " << c.code);
        const auto texts = DiskPanelTexts(c.size, c.free, c.code, "Ialt:", danish);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->used, c.used);
        EXPECT_EQ(texts->free, c.freeText);
        EXPECT_EQ(texts->total, c.total);
    }
}

TEST_F(DiskPanelTest, BeforeTheFirstLanguageTickTheTotalStartsWithTheBlank) {
    const auto texts = DiskPanelTexts(80023252992, 20401094656, "GB", "", danish);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->total, " 74,53 GB");
}

TEST_F(DiskPanelTest, UnknownCodeGivesNothing) {
    for (const char* code : {"", "gb", "Gb", "PB", "GB ", "Bytes"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(DiskPanelTexts(80023252992, 20401094656, code, "Ialt:", danish).has_value());
    }
}

TEST_F(DiskPanelTest, DriveCaptionNamesTheDrive) {
    EXPECT_EQ(DriveCaption("Fri plads på drev", "C:"), "Fri plads på drev C:");
    EXPECT_EQ(DriveCaption("Brugt plads på drev", "/home"), "Brugt plads på drev /home");
    EXPECT_EQ(DriveCaption("", "/"), " /");
}

// A face in which every character is 6 pixels wide.
int SixPixelsEach(const std::string& text) {
    int characters = 0;
    for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
    return 6 * characters;
}

struct FittingCase {
    const char* drive;
    const char* label;
    int room;
    const char* caption;
};

TEST(FittingDriveCaption, NamesTheDriveSoThatTheCaptionFits) {
    const FittingCase cases[] = {
        // The mount point where it fits, even when a label is at hand.
        {"/", "", 120, "på drev /"},
        {"/home", "data", 120, "på drev /home"},
        {"/media/tester/SANDISK 32GB", "", 204, "på drev /media/tester/SANDISK 32GB"},
        // Else the label, or the last part of the mount point.
        {"/media/tester/SANDISK 32GB", "", 123, "på drev SANDISK 32GB"},
        {"/media/tester/SANDISK 32GB", "STICK", 123, "på drev STICK"},
        // Still too wide: cut in the middle, the extra character in front.
        {"/srv/a/very-long-folder-name", "", 123, "på drev very-l…-name"},
        {"/media/tester/x", "A LABEL FAR TOO LONG TO FIT", 123, "på drev A LABE…O FIT"},
        // Letters beyond ASCII are never cut in half.
        {"/mnt/æøåæøåæøåæøåæøåæøå", "", 90, "på drev æøå…æøå"},
        // Not even one character fits.
        {"/mnt/abcdef", "", 55, "på drev …"},
    };
    for (const FittingCase& c : cases) {
        EXPECT_EQ(FittingDriveCaption("på drev", c.drive, c.label, c.room, SixPixelsEach),
                  c.caption)
            << c.drive << " in " << c.room;
    }
}

}  // namespace
}  // namespace pulvik
