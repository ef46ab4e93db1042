#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/DiskLabels.h"

namespace pulvik {
namespace {

TEST(DecodeLabelName, UndoesUdevEscapes) {
    EXPECT_EQ(DecodeLabelName("My\\x20Disk"), "My Disk");
    EXPECT_EQ(DecodeLabelName("a\\x2fb\\x5C"), "a/b\\");
    EXPECT_EQ(DecodeLabelName("S\xc3\xb8ren"), "S\xc3\xb8ren");
    EXPECT_EQ(DecodeLabelName("bad\\xZZ\\x4"), "bad\\xZZ\\x4");
}

// A NUL byte would cut the drive item's text short.
TEST(DecodeLabelName, ShowsANulAsBackslashZero) {
    EXPECT_EQ(DecodeLabelName("labels4\\x00nul"), "labels4\\0nul");
    EXPECT_EQ(DecodeLabelName("\\x00\\x00"), "\\0\\0");
    EXPECT_EQ(DecodeLabelName("end\\x00"), "end\\0");
}

// A folder like /dev/disk/by-label: links to device nodes, and one link to
// a plain file that must be passed over.
TEST(ReadDiskLabels, MapsLinkedBlockDevicesToTheirLabels) {
    const char* const kDevice = "/dev/vda";
    struct stat device {};
    if (stat(kDevice, &device) != 0 || !S_ISBLK(device.st_mode)) {
        GTEST_SKIP() << "no block device " << kDevice;
    }
    const auto folder =
        std::filesystem::temp_directory_path() / ("pulvik-labels-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(kDevice, folder / "Data\\x20Disk");
    std::ofstream(folder / "plain") << "x";
    std::filesystem::create_symlink(folder / "plain", folder / "NotADevice");

    const DiskLabels labels = ReadDiskLabels(folder.string());
    std::filesystem::remove_all(folder);

    EXPECT_EQ(labels, (DiskLabels{{{major(device.st_rdev), minor(device.st_rdev)}, "Data Disk"}}));
    EXPECT_TRUE(ReadDiskLabels(folder.string()).empty());
}

}  // namespace
}  // namespace pulvik
