/*
 * Tests ParseMountInfo, which reads mountinfo lines into entries, and UnescapeMountField, which
 * undoes the octal escapes the kernel writes into fields. Optional fields run up to a lone "-",
 * and after it come the file system type, the source and the options. A line missing any required
 * part is dropped whole. The last test cuts a real table at every length to show that a partial
 * last line never yields an entry with an empty type or source.
 */
#include <gtest/gtest.h>

#include "platform/linux/MountInfo.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

using test::Fixture;

// The first line has two optional fields before "-" and the second has none. The device field
// "8:17" splits into major 8 and minor 17.
TEST(ParseMountInfo, ReadsTheFieldsAroundOptionalOnes) {
    const auto entries = ParseMountInfo(
        "45 28 8:17 / /media/usb\\040stick rw,nosuid shared:35 master:1 - vfat /dev/sdb1 rw\n"
        "46 41 253:2 /user/data /srv/data rw,relatime - ext4 /dev/vda2 rw\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].device, (DeviceNumber{8, 17}));
    EXPECT_EQ(entries[0].root, "/");
    EXPECT_EQ(entries[0].mountPoint, "/media/usb stick");
    EXPECT_EQ(entries[0].fileSystemType, "vfat");
    EXPECT_EQ(entries[0].source, "/dev/sdb1");
    EXPECT_EQ(entries[1].device, (DeviceNumber{253, 2}));
    EXPECT_EQ(entries[1].root, "/user/data");
    EXPECT_EQ(entries[1].mountPoint, "/srv/data");
}

TEST(ParseMountInfo, ReadsEveryLineOfARealTable) {
    const auto entries = ParseMountInfo(Fixture("mountinfo-desktop.txt"));
    ASSERT_EQ(entries.size(), 18u);
    EXPECT_EQ(entries[12].mountPoint, "/mnt/win share");
    EXPECT_EQ(entries[12].source, "//nas/Public Files");
    EXPECT_EQ(entries[12].fileSystemType, "cifs");
}

TEST(UnescapeMountField, UndoesByteEscapesOnly) {
    // \040 is a space, \011 a tab, \012 a newline and \134 a backslash. An escape is a backslash
    // followed by exactly three octal digits, with a value of at most \377.
    EXPECT_EQ(UnescapeMountField("a\\040b\\011c\\012d\\134e"), "a b\tc\nd\\e");
    EXPECT_EQ(UnescapeMountField("\\303\\270"), "\xc3\xb8");
    // Not an escape: too short, not octal, or beyond a byte.
    EXPECT_EQ(UnescapeMountField("x\\04"), "x\\04");
    EXPECT_EQ(UnescapeMountField("\\089"), "\\089");
    EXPECT_EQ(UnescapeMountField("\\400"), "\\400");
    EXPECT_EQ(UnescapeMountField("end\\"), "end\\");
}

// Each line on its own must give no entries at all.
TEST(ParseMountInfo, LeavesOutMalformedLines) {
    const char* const kMalformed[] = {
        "",
        "28 1 253:1 / / rw",                              // no separator
        "28 1 253:1 / / rw - ext4",                       // no source
        "28 1 253-1 / / rw - ext4 /dev/vda1 rw",          // no colon in the device
        "28 1 x:1 / / rw - ext4 /dev/vda1 rw",            // not a number
        "28 1 99999999999:1 / / rw - ext4 /dev/vda1 rw",  // beyond unsigned
        "28 1 253:1 - ext4 /dev/vda1 rw",                 // too few leading fields
    };
    for (const char* line : kMalformed) {
        EXPECT_TRUE(ParseMountInfo(line).empty()) << line;
    }
}

// Cut anywhere, the text still parses into whole entries only.
TEST(ParseMountInfo, EveryPrefixOfATableParses) {
    const std::string text = Fixture("mountinfo-desktop.txt");
    // Lengths run from 0 up to the full size inclusive, so both the empty text and the whole table
    // are parsed.
    for (std::size_t length = 0; length <= text.size(); ++length) {
        for (const MountInfoEntry& entry :
             ParseMountInfo(std::string_view(text).substr(0, length))) {
            EXPECT_FALSE(entry.fileSystemType.empty());
            EXPECT_FALSE(entry.source.empty());
        }
    }
}

}  // namespace
}  // namespace pulvik
