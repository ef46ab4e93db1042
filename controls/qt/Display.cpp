#include "controls/Display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QLibraryInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace pulvik {

namespace {

// The backend asked for with -platform (or --platform), else in
// QT_QPA_PLATFORM; empty when none is.
std::string RequestedPlatform(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            return argv[i + 1];
        }
    }
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    return variable != nullptr ? variable : "";
}

bool XDisplayReachable() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return false;
    }
    // A refused or unauthorised connection shows as an error, not a null.
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// The compositor's socket: WAYLAND_DISPLAY as a path, or a name in
// XDG_RUNTIME_DIR, as the Wayland client library finds it.
std::string WaylandSocketPath() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0') {
        return "";
    }
    if (name[0] == '/') {
        return name;
    }
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir == nullptr || *runtimeDir == '\0') {
        return "";
    }
    return std::string(runtimeDir) + "/" + name;
}

bool WaylandDisplayReachable() {
    const std::string path = WaylandSocketPath();
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Not blocking: a compositor too busy to take the connection at once
    // is there all the same, and must not hold up the start.
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socketFd < 0) {
        return false;
    }
    const bool reachable =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
        errno == EAGAIN || errno == EINPROGRESS;
    close(socketFd);
    return reachable;
}

// Debian ships Qt's Wayland backend apart (qt6-wayland).
bool QtHasWaylandBackend() {
    const std::string platforms =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms/";
    return access((platforms + "libqwayland-generic.so").c_str(), R_OK) == 0;
}

// QT_QPA_PLATFORM may list backends to try in turn ("wayland;xcb"), each
// with options after a colon. True when one of them can start here.
bool RequestedBackendCanStart(const std::string& requested, bool x, bool wayland) {
    std::string_view rest = requested;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view backend = rest.substr(0, end);
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
        const std::string_view name = backend.substr(0, backend.find(':'));
        if (name == "xcb") {
            if (x) return true;
        } else if (name.substr(0, 7) == "wayland") {
            if (wayland) return true;
        } else if (!name.empty()) {
            // Offscreen, VNC, a framebuffer and the like need no display of ours.
            return true;
        }
    }
    return false;
}

}  // namespace

bool PrepareDisplay(int argc, const char* const* argv, std::string& message) {
    const std::string requested = RequestedPlatform(argc, argv);
    const bool x = XDisplayReachable();
    const bool wayland = WaylandDisplayReachable();
    if (!requested.empty()) {
        if (RequestedBackendCanStart(requested, x, wayland)) {
            return true;
        }
    } else if (x) {
        // The window keeps its place only on X11, so X goes first.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return true;
    } else if (wayland) {
        if (!QtHasWaylandBackend()) {
            message =
                "pulvik: only a Wayland display is reachable, and Qt's Wayland backend "
                "(qt6-wayland) is not installed";
            return false;
        }
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return true;
    }
    message = "pulvik: no display to open: set DISPLAY or WAYLAND_DISPLAY";
    return false;
}

}  // namespace pulvik
