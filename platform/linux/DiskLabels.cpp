/*
 * Maps each block device's number to its file-system label, read from the link names in a folder
 * of label links. ReadDiskLabels stats each link's target and decodes its name with
 * DecodeLabelName.
 */
#include "platform/linux/DiskLabels.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <memory>

#include "text/Ascii.h"

namespace pulvik {

std::string DecodeLabelName(std::string_view name) {
    std::string label;
    label.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // An escape is "\x" plus two hex digits; any other backslash is copied as it is. Example:
        // "MY\x20DISK" gives '2'*16+'0' = 32, a blank, so "MY DISK".
        const bool escape = name.substr(i, 2) == "\\x" && i + 3 < name.size() &&
                            HexDigitValue(name[i + 2]) >= 0 && HexDigitValue(name[i + 3]) >= 0;
        if (escape) {
            const char byte =
                static_cast<char>(HexDigitValue(name[i + 2]) * 16 + HexDigitValue(name[i + 3]));
            // A real NUL would end the drive item's text at that point.
            if (byte == '\0') {
                label += "\\0";
            } else {
                label += byte;
            }
            // Steps over "x" and the first digit; the loop's ++i passes the second.
            i += 3;
        } else {
            label += name[i];
        }
    }
    return label;
}

DiskLabels ReadDiskLabels(const std::string& folder) {
    DiskLabels labels;
    // closedir runs when dir goes out of scope, on either return.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) {
        return labels;
    }
    while (const dirent* item = readdir(dir.get())) {
        const std::string name = item->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        // The links point at device nodes, so following them cannot block.
        struct stat target {};
        // Links that stat cannot follow, or that lead to anything but a block device, are skipped.
        // Two links to one device leave the one read last.
        if (stat((folder + "/" + name).c_str(), &target) == 0 && S_ISBLK(target.st_mode)) {
            labels[DeviceNumber{major(target.st_rdev), minor(target.st_rdev)}] =
                DecodeLabelName(name);
        }
    }
    return labels;
}

}  // namespace pulvik
