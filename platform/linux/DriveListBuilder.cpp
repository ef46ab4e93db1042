/*
 * Builds the drive list from mount-table entries. It puts the root file system in front when no
 * entry shows "/", keeps the last mount on each point, and keeps one mount per device. Unlisted
 * file-system types are dropped, and so are system mount points unless their device holds "/" or
 * the working directory. The rest are sorted by mount point and named by network source, label, or
 * the source's base name. Finally it finds the index of the entry that holds the working
 * directory.
 */
#include "platform/linux/DriveListBuilder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/linux/FileSystemTypes.h"

namespace pulvik {

namespace {

// Of several mounts on one point only the last one mounted can be seen.
std::vector<const MountInfoEntry*> VisibleMounts(const std::vector<MountInfoEntry>& mounts) {
    // Keys view the entries' own strings, which outlive this call; a later entry on a point
    // overwrites an earlier one. The result comes out in mount-point order.
    std::map<std::string_view, const MountInfoEntry*> topmost;
    for (const MountInfoEntry& mount : mounts) {
        topmost[mount.mountPoint] = &mount;
    }
    std::vector<const MountInfoEntry*> visible;
    for (const auto& [mountPoint, mount] : topmost) {
        visible.push_back(mount);
    }
    return visible;
}

// Shorter point first, then alphabetical: "/mnt" beats "/media/x", and "/aaa" beats "/bbb".
bool IsShorterMountPoint(const MountInfoEntry& a, const MountInfoEntry& b) {
    if (a.mountPoint.size() != b.mountPoint.size()) {
        return a.mountPoint.size() < b.mountPoint.size();
    }
    return a.mountPoint < b.mountPoint;
}

// One mount per device: bind mounts show the same space again. The
// system's own mounts are left out, except the devices in kept (those of
// "/" and of the working directory, which are always listed).
std::vector<const MountInfoEntry*> ListedMounts(const std::vector<const MountInfoEntry*>& visible,
                                                const std::set<DeviceNumber>& kept) {
    std::map<DeviceNumber, const MountInfoEntry*> byDevice;
    for (const MountInfoEntry* mount : visible) {
        if (!IsListedFileSystem(mount->fileSystemType)) {
            continue;
        }
        if (IsSystemMountPoint(mount->mountPoint) && kept.count(mount->device) == 0) {
            continue;
        }
        // Keeps the mount with the shortest point for each device, so /home bind-mounted again at
        // /srv/home stays listed as /home.
        const MountInfoEntry*& kept = byDevice[mount->device];
        if (kept == nullptr || IsShorterMountPoint(*mount, *kept)) {
            kept = mount;
        }
    }
    std::vector<const MountInfoEntry*> listed;
    for (const auto& [device, mount] : byDevice) {
        listed.push_back(mount);
    }
    // byDevice yields device-number order; sorting by mount point lists the drives in path order.
    std::sort(listed.begin(), listed.end(), [](const MountInfoEntry* a, const MountInfoEntry* b) {
        return a->mountPoint < b->mountPoint;
    });
    return listed;
}

std::string BaseName(const std::string& source) {
    const auto slash = source.find_last_of('/');
    // A source with no slash, or one ending in a slash, stays whole: "tmpfs" stays "tmpfs", while
    // "/dev/sda1" gives "sda1".
    if (slash == std::string::npos || slash + 1 == source.size()) {
        return source;
    }
    return source.substr(slash + 1);
}

// The file system's label; empty where it has none.
std::string LabelOf(const MountInfoEntry& mount, const DiskLabels& labels) {
    const auto label = labels.find(mount.device);
    return label != labels.end() ? label->second : std::string();
}

std::string ItemName(const MountInfoEntry& mount, const DiskLabels& labels) {
    // A network mount is named by its whole source, such as "server:/export". Otherwise the label
    // is used, then the source's base name, then the file-system type when the source is empty.
    if (IsNetworkFileSystem(mount.fileSystemType)) {
        return mount.source;
    }
    if (std::string label = LabelOf(mount, labels); !label.empty()) {
        return label;
    }
    const std::string name = BaseName(mount.source);
    return name.empty() ? mount.fileSystemType : name;
}

bool HoldsPath(std::string_view mountPoint, std::string_view path) {
    if (path.substr(0, mountPoint.size()) != mountPoint) {
        return false;
    }
    // The match must end at a path boundary: "/home" holds "/home" and "/home/x" but not
    // "/homework". "/" holds every path that starts with a slash.
    return mountPoint == "/" || path.size() == mountPoint.size() || path[mountPoint.size()] == '/';
}

// The mount the path lies on: the longest mount point that holds it.
const MountInfoEntry* MountHolding(const std::vector<const MountInfoEntry*>& visible,
                                   std::string_view path) {
    const MountInfoEntry* holder = nullptr;
    for (const MountInfoEntry* mount : visible) {
        if (HoldsPath(mount->mountPoint, path) &&
            (holder == nullptr || mount->mountPoint.size() > holder->mountPoint.size())) {
            holder = mount;
        }
    }
    return holder;
}

// The mounts with the root file system in front where none shows "/", so
// that a later mount on "/" would still hide it.
std::vector<MountInfoEntry> WithRoot(const std::vector<MountInfoEntry>& mounts,
                                     const std::optional<RootFileSystem>& root) {
    const bool showsRoot = std::any_of(mounts.begin(), mounts.end(),
                                       [](const MountInfoEntry& m) { return m.mountPoint == "/"; });
    // Unchanged when an entry already shows "/" or the root could not be read.
    if (showsRoot || !root) {
        return mounts;
    }
    MountInfoEntry entry;
    entry.device = root->device;
    entry.root = "/";
    entry.mountPoint = "/";
    if (!root->deviceName.empty()) {
        entry.source = "/dev/" + root->deviceName;
    } else {
        // No device node (an anonymous device): its number names it.
        entry.source =
            std::to_string(root->device.major) + ":" + std::to_string(root->device.minor);
    }
    std::vector<MountInfoEntry> withRoot{entry};
    withRoot.insert(withRoot.end(), mounts.begin(), mounts.end());
    return withRoot;
}

int WorkingDirectoryIndex(const std::vector<const MountInfoEntry*>& visible,
                          const std::vector<const MountInfoEntry*>& listed,
                          std::string_view workingDirectory) {
    // Matched by device rather than by point, since ListedMounts may keep another mount point of
    // the same device. Failing that, the "/" entry is used, and -1 when neither is listed.
    if (const MountInfoEntry* holder = MountHolding(visible, workingDirectory)) {
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (listed[i]->device == holder->device) {
                return static_cast<int>(i);
            }
        }
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (listed[i]->mountPoint == "/") {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

DriveList BuildDriveList(const std::vector<MountInfoEntry>& mounts, const DiskLabels& labels,
                         std::string_view workingDirectory,
                         const std::optional<RootFileSystem>& root) {
    const auto withRoot = WithRoot(mounts, root);
    const auto visible = VisibleMounts(withRoot);
    std::set<DeviceNumber> kept;
    // The devices under "/" and the working directory are gathered so ListedMounts keeps them even
    // on system mount points.
    for (std::string_view path : {std::string_view("/"), workingDirectory}) {
        if (const MountInfoEntry* holder = MountHolding(visible, path)) {
            kept.insert(holder->device);
        }
    }
    const auto listed = ListedMounts(visible, kept);
    DriveList list;
    for (const MountInfoEntry* mount : listed) {
        // Example: {"/home", "/home [data]", "data"} for a device labelled "data".
        list.entries.push_back({mount->mountPoint,
                                mount->mountPoint + " [" + ItemName(*mount, labels) + "]",
                                LabelOf(*mount, labels)});
    }
    list.workingDirectoryIndex = WorkingDirectoryIndex(visible, listed, workingDirectory);
    return list;
}

std::optional<RootFileSystem> ReadRootFileSystem() {
    struct stat status {};
    // No root is reported when "/" cannot be stat'ed, and then WithRoot adds nothing.
    if (stat("/", &status) != 0) {
        return std::nullopt;
    }
    RootFileSystem root;
    root.device = {major(status.st_dev), minor(status.st_dev)};
    // /sys/dev/block/8:1 links to .../block/sda/sda1.
    const std::string link = "/sys/dev/block/" + std::to_string(root.device.major) + ":" +
                             std::to_string(root.device.minor);
    std::string target(4096, '\0');
    const ssize_t length = readlink(link.c_str(), target.data(), target.size());
    // readlink writes no NUL and returns the byte count. A result that fills the whole buffer may
    // be cut short, so deviceName is then left empty and WithRoot names the device by its numbers.
    if (length > 0 && static_cast<std::size_t>(length) < target.size()) {
        target.resize(static_cast<std::size_t>(length));
        root.deviceName = BaseName(target);
    }
    return root;
}

}  // namespace pulvik
