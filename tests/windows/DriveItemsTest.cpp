// Drive list items as a function of what Windows says about each drive.
#include <gtest/gtest.h>

#include "platform/windows/DriveItems.h"

namespace pulvik {
namespace {

struct ItemCase {
    DriveFacts facts;
    std::string text;
};

TEST(DriveItemsTest, ItemTextFollowsTheDriveType) {
    const ItemCase cases[] = {
        {{'C', DRIVE_FIXED, "System", std::nullopt}, "C: [SYSTEM]"},
        {{'D', DRIVE_CDROM, u8"æble cd", std::nullopt}, u8"D: [ÆBLE CD]"},
        {{'R', DRIVE_RAMDISK, "ram", std::nullopt}, "R: [RAM]"},
        // No label, or a medium that does not answer: the letter alone.
        {{'E', DRIVE_FIXED, "", std::nullopt}, "E:"},
        {{'F', DRIVE_CDROM, std::nullopt, std::nullopt}, "F:"},
        // Network drives show where they lead, as written there.
        {{'Z', DRIVE_REMOTE, "data", "\\\\server\\Share"}, "Z: \\\\server\\Share"},
        {{'Y', DRIVE_REMOTE, "data", std::nullopt}, "Y: [DATA]"},
        {{'X', DRIVE_REMOTE, std::nullopt, std::nullopt}, "X:"},
        // Removable and unknown drives are never asked, so never show one.
        {{'A', DRIVE_REMOVABLE, "stick", std::nullopt}, "A:"},
        {{'Q', DRIVE_UNKNOWN, "odd", std::nullopt}, "Q:"},
        {{'c', DRIVE_FIXED, "x", std::nullopt}, "C: [X]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DriveItemText(c.facts), c.text) << c.facts.letter;
    }
}

TEST(DriveItemsTest, LettersComeFromTheMaskInOrder) {
    EXPECT_EQ(DriveLettersOf(0), std::vector<char>{});
    EXPECT_EQ(DriveLettersOf(0b101), (std::vector<char>{'A', 'C'}));
    EXPECT_EQ(DriveLettersOf((1u << 25) | (1u << 2)), (std::vector<char>{'C', 'Z'}));
    // Bits beyond Z name no drive.
    EXPECT_EQ(DriveLettersOf(0xFC000000u), std::vector<char>{});
}

TEST(DriveItemsTest, WorkingDriveIsFoundByLetter) {
    const std::vector<char> letters{'A', 'C', 'D'};
    const std::pair<std::string, int> cases[] = {
        {"C:\\work\\pulvik", 1},
        {"c:\\", 1},
        {"D:", 2},
        {"\\\\?\\D:\\very\\long", 2},
        {"\\\\server\\share\\folder", -1},
        {"\\\\?\\UNC\\server\\share", -1},
        {"E:\\not\\listed", -1},
        {"", -1},
    };
    for (const auto& [directory, index] : cases) {
        EXPECT_EQ(WorkingDriveIndex(letters, directory), index) << directory;
    }
}

}  // namespace
}  // namespace pulvik
