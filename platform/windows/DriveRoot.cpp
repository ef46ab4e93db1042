/*
 * Gives the root directory path that the Windows drive calls take.
 */
#include "platform/windows/DriveRoot.h"

namespace pulvik {

std::string DriveRoot(const std::string& drive) {
    if (drive.empty() || drive.back() == '\\' || drive.back() == '/') return drive;
    return drive + "\\";
}

}  // namespace pulvik
