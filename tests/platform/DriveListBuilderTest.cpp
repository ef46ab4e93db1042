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
                               "/home [vda2]",
                               "/media/usb stick [USB STICK]",
                               "/mnt/nfs [fileserver:/export/home]",
                               "/mnt/stack [scratch]",
                               "/mnt/win share [//nas/Public Files]",
                           }));
    EXPECT_EQ(list.entries[3].drive, "/media/usb stick");
    EXPECT_EQ(list.entries[3].label, "USB STICK");
}

// The system's own mounts under /dev, /sys and /run are left out; removable
// media under /run/media/ and a folder merely named like them stay.
class SystemMounts : public ::testing::Test {
  protected:
    std::vector<MountInfoEntry> mounts_ = ParseMountInfo(Fixture("mountinfo-system-mounts.txt"));
    DiskLabels labels_{{{8, 17}, "SANDISK 32GB"}};
};

TEST_F(SystemMounts, LeavesOutTheSystemsOwnMounts) {
    const DriveList list = BuildDriveList(mounts_, labels_, "/home/tester");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{
                               "/ [vda1]",
                               "/home [vda2]",
                               "/run/media/tester/SANDISK 32GB [SANDISK 32GB]",
                               "/runner [vdb1]",
                               "/tmp [tmpfs]",
                           }));
    EXPECT_EQ(list.entries[1].label, "");
    EXPECT_EQ(list.entries[2].label, "SANDISK 32GB");
}

// The file system the program was started in is listed wherever it is.
TEST_F(SystemMounts, KeepsTheWorkingDirectorysFileSystem) {
    const DriveList list = BuildDriveList(mounts_, labels_, "/run/user/1000/doc");
    ASSERT_GE(list.workingDirectoryIndex, 0);
    EXPECT_EQ(list.entries[list.workingDirectoryIndex].drive, "/run/user/1000");
    EXPECT_EQ(list.entries.size(), 6u);
    const DriveList onShm = BuildDriveList(mounts_, labels_, "/dev/shm");
    EXPECT_EQ(onShm.entries[onShm.workingDirectoryIndex].drive, "/dev/shm");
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

// A chroot's mount table shows only the mounts inside it, none on "/":
// the root file system as stat() sees it stands in. /build is a bind mount
// of the root's own device.
class ChrootDrives : public ::testing::Test {
  protected:
    std::vector<MountInfoEntry> mounts_ = ParseMountInfo(Fixture("mountinfo-chroot.txt"));
    RootFileSystem root_{{8, 2}, "sda2"};
};

TEST_F(ChrootDrives, ListsTheRootFileSystemTheTableDoesNotShow) {
    const DriveList list = BuildDriveList(mounts_, {}, "/root/work", root_);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"/ [sda2]", "/srv/data [sda3]"}));
    EXPECT_EQ(list.entries[0].drive, "/");
    EXPECT_EQ(list.workingDirectoryIndex, 0);

    // The working directory still selects the mount holding it; on the
    // bind mount of the root's device it selects "/".
    EXPECT_EQ(BuildDriveList(mounts_, {}, "/srv/data/x", root_).workingDirectoryIndex, 1);
    EXPECT_EQ(BuildDriveList(mounts_, {}, "/build/src", root_).workingDirectoryIndex, 0);
}

TEST_F(ChrootDrives, TheRootItemIsNamedLikeAnyOther) {
    EXPECT_EQ(Texts(BuildDriveList(mounts_, {{{8, 2}, "system"}}, "/", root_))[0], "/ [system]");
    // A device with no node (an overlay, a btrfs subvolume) shows its number.
    EXPECT_EQ(Texts(BuildDriveList(mounts_, {}, "/", RootFileSystem{{0, 52}, ""}))[0], "/ [0:52]");
}

TEST_F(ChrootDrives, WithoutAnyMountTableOnlyTheRootIsListed) {
    const DriveList list = BuildDriveList({}, {}, "/tmp", root_);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"/ [sda2]"});
    EXPECT_EQ(list.workingDirectoryIndex, 0);
    EXPECT_EQ(BuildDriveList({}, {}, "", root_).workingDirectoryIndex, 0);
}

// Where the table shows "/", it alone says what is there.
TEST_F(DesktopDrives, TheRootFromStatChangesNothingWhereTheTableShowsRoot) {
    const RootFileSystem otherRoot{{8, 99}, "sdz9"};
    const DriveList list = BuildDriveList(mounts_, labels_, "/home/anna", otherRoot);
    EXPECT_EQ(Texts(list), Texts(Build("/home/anna")));
    EXPECT_EQ(list.workingDirectoryIndex, Build("/home/anna").workingDirectoryIndex);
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
