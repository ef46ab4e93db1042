#include <gtest/gtest.h>

#include "platform/linux/DriveListBuilder.h"
#include "support/TestFiles.h"

namespace pulvik {
namespace {

using test::Fixture;

std::vector<std::string> Texts(const DriveList& list) {
    std::vector<std::string> texts;
    for (const DriveEntry& entry : list.entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

class DesktopDrives : public ::testing::Test {
  protected:
    DriveList Build(std::string_view workingDirectory) const {
        return BuildDriveList(mounts_, labels_, workingDirectory);
    }

    std::vector<MountInfoEntry> mounts_ = ParseMountInfo(Fixture("mountinfo-desktop.txt"));
    DiskLabels labels_{{{253, 1}, "system"}, {{8, 17}, "USB STICK"}};
};

// Pseudo file systems, squashfs and the hidden lower mount on /mnt/stack
// are gone; /srv/data is a bind mount of /home's device; network file
// systems show their source.
TEST_F(DesktopDrives, ListsWhatDfShowsOncePerDevice) {
    const DriveList list = Build("/");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{
                               "/ [system]",
                               "/boot/efi [vda3]",
                               "/dev [udev]",
                               "/home [vda2]",
                               "/media/usb stick [USB STICK]",
                               "/mnt/nfs [fileserver:/export/home]",
                               "/mnt/stack [scratch]",
                               "/mnt/win share [//nas/Public Files]",
                               "/run [tmpfs]",
                           }));
    EXPECT_EQ(list.entries[4].drive, "/media/usb stick");
}

struct WorkingDirectoryCase {
    const char* workingDirectory;
    const char* selected;
};

// Test names carry the case, not its bytes.
void PrintTo(const WorkingDirectoryCase& c, std::ostream* out) {
    *out << c.workingDirectory;
}

class DesktopWorkingDirectory : public DesktopDrives,
                                public ::testing::WithParamInterface<WorkingDirectoryCase> {};

TEST_P(DesktopWorkingDirectory, SelectsTheMountHoldingIt) {
    const DriveList list = Build(GetParam().workingDirectory);
    ASSERT_GE(list.workingDirectoryIndex, 0);
    EXPECT_EQ(list.entries[list.workingDirectoryIndex].drive, GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopWorkingDirectory,
    ::testing::Values(WorkingDirectoryCase{"/home/anna/docs", "/home"},
                      WorkingDirectoryCase{"/home", "/home"},
                      // A bind mount maps to the device's listed mount.
                      WorkingDirectoryCase{"/srv/data/photos", "/home"},
                      // A name that only begins like a mount point.
                      WorkingDirectoryCase{"/homework", "/"},
                      WorkingDirectoryCase{"/media/usb stick/a b", "/media/usb stick"},
                      WorkingDirectoryCase{"/mnt/stack/x", "/mnt/stack"},
                      // Unlisted file systems fall back to "/".
                      WorkingDirectoryCase{"/snap/core20/2015/usr", "/"},
                      WorkingDirectoryCase{"/proc/self", "/"}, WorkingDirectoryCase{"", "/"}));

TEST(BuildDriveList, SelectsNothingWithoutRootOrHolder) {
    const auto mounts = ParseMountInfo(
        "50 1 0:60 / /data rw - xfs /dev/nvme0n1p4 rw\n"
        "51 1 0:20 / /proc rw - proc proc rw\n");
    const DriveList list = BuildDriveList(mounts, {}, "/proc/1");
    EXPECT_EQ(Texts(list), std::vector<std::string>{"/data [nvme0n1p4]"});
    EXPECT_EQ(list.workingDirectoryIndex, -1);
    EXPECT_EQ(BuildDriveList(mounts, {}, "/data/x").workingDirectoryIndex, 0);
}

TEST(BuildDriveList, ShortestMountPointOfADeviceStaysWhateverTheOrder) {
    const auto mounts = ParseMountInfo(
        "60 1 8:1 /a /srv/long/bind rw - ext4 /dev/sda1 rw\n"
        "61 1 8:1 / /srv rw - ext4 /dev/sda1 rw\n"
        "62 1 8:1 /b /srv/other rw - ext4 /dev/sda1 rw\n");
    EXPECT_EQ(Texts(BuildDriveList(mounts, {}, "/")), std::vector<std::string>{"/srv [sda1]"});
}

TEST(BuildDriveList, NamesItemsWithoutADevicePath) {
    const auto mounts = ParseMountInfo(
        "70 1 0:70 / / rw - overlay overlay rw\n"
        "71 1 0:71 / /x rw - fuse.sshfs me@host:/home/me rw\n");
    EXPECT_EQ(Texts(BuildDriveList(mounts, {}, "/")),
              (std::vector<std::string>{"/ [overlay]", "/x [me@host:/home/me]"}));
}

}  // namespace
}  // namespace pulvik
