/*
 * Reads a descriptor from offset 0 to end of file into a string, failing past a size cap; the path
 * form opens the file, reads it through the descriptor form and closes it.
 */
#include "platform/linux/ProcText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pulvik {

std::optional<std::string> ReadProcText(int fd, std::size_t maxBytes) {
    // Rewinding lets a descriptor that was read before, such as MountWatch's, be read whole again.
    if (lseek(fd, 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count == 0) {
            return text;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        // Checked before appending, so a file over maxBytes fails without text growing past the
        // cap.
        if (text.size() + static_cast<std::size_t>(count) > maxBytes) {
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

std::optional<std::string> ReadProcText(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: a FIFO put in the place of the file must not hang us.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    auto text = ReadProcText(fd, maxBytes);
    close(fd);
    return text;
}

}  // namespace pulvik
