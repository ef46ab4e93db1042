/*
 * Tests PrepareDisplay. It reads the arguments and the DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR
 * and QT_QPA_PLATFORM variables, returns whether a display can be opened, and may set
 * QT_QPA_PLATFORM; when none can be opened it fills a message. The fixture clears those variables
 * before each test and restores them afterwards. It also makes a temporary runtime folder, where
 * StartCompositor listens on a Unix socket named by WAYLAND_DISPLAY.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "controls/Display.h"

namespace pulvik {
namespace {

const char* const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                                         "QT_QPA_PLATFORM"};

// Each test starts with no display variables at all and gets the caller's
// back afterwards; a listening socket stands in for a Wayland compositor.
class Display : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kDisplayVariables) {
            if (const char* value = std::getenv(name)) {
                // The value is copied before unsetenv, since the pointer from getenv may not
                // outlive the change.
                saved_[name] = value;
            }
            unsetenv(name);
        }
        char pattern[] = "/tmp/pulvik-display-XXXXXX";
        // mkdtemp fills in the pattern in place, so pattern then holds the new folder's name.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtimeDir_ = pattern;
    }

    // The socket is closed and its file removed before rmdir, which only removes an empty folder.
    void TearDown() override {
        if (compositor_ >= 0) {
            close(compositor_);
        }
        unlink((runtimeDir_ + "/wayland-test").c_str());
        rmdir(runtimeDir_.c_str());
        for (const char* name : kDisplayVariables) {
            const auto value = saved_.find(name);
            if (value != saved_.end()) {
                // Variables the caller had are restored; any a test set without the caller having
                // them are removed.
                setenv(name, value->second.c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

    void StartCompositor() {
        const std::string path = runtimeDir_ + "/wayland-test";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The short mkdtemp name plus a fixed suffix fits in sun_path.
        std::strcpy(address.sun_path, path.c_str());
        compositor_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(compositor_, 0);
        ASSERT_EQ(bind(compositor_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        // A listening socket is what lets a connection to the named display succeed.
        ASSERT_EQ(listen(compositor_, 16), 0);
        setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
        setenv("WAYLAND_DISPLAY", "wayland-test", 1);
    }

    // Clears message_ first so each call's message is judged on its own.
    bool Prepare(std::vector<const char*> arguments = {}) {
        arguments.insert(arguments.begin(), "pulvik");
        message_.clear();
        return PrepareDisplay(static_cast<int>(arguments.size()), arguments.data(), message_);
    }

    // Keeps an unset variable apart from an empty one.
    static std::optional<std::string> Platform() {
        const char* value = std::getenv("QT_QPA_PLATFORM");
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::map<std::string, std::string> saved_;
    std::string runtimeDir_;
    // -1 means no socket was opened, so TearDown has nothing to close.
    int compositor_ = -1;
    std::string message_;
};

TEST_F(Display, NoneReachableGivesOneLineNamingTheVariables) {
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(message_, "pulvik: no display to open: set DISPLAY or WAYLAND_DISPLAY");

    // An X display that no server answers, and a Wayland name with no socket.
    setenv("DISPLAY", ":4711", 1);
    setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
    setenv("WAYLAND_DISPLAY", "wayland-test", 1);
    // An unanswered X display and a Wayland name without a socket still fail, with a one-line
    // message and QT_QPA_PLATFORM left unset.
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(message_.find('\n'), std::string::npos);
    EXPECT_FALSE(Platform());
}

TEST_F(Display, BackendsThatNeedNoDisplayAreLeftAsAsked) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EXPECT_TRUE(Prepare()) << message_;
    EXPECT_EQ(Platform(), "offscreen");

    unsetenv("QT_QPA_PLATFORM");
    EXPECT_TRUE(Prepare({"-platform", "offscreen"})) << message_;
    // A backend given as an argument is not copied into the variable.
    EXPECT_FALSE(Platform());
    // A list is tried in turn, as the toolkit does.
    setenv("QT_QPA_PLATFORM", "xcb;vnc:size=800x600", 1);
    EXPECT_TRUE(Prepare()) << message_;
}

TEST_F(Display, AnAskedForBackendNeedsItsOwnDisplay) {
    StartCompositor();
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    EXPECT_FALSE(Prepare());
    // The double-dash spelling of the option is honoured too.
    EXPECT_FALSE(Prepare({"--platform", "xcb"}));
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    EXPECT_TRUE(Prepare()) << message_;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The argument outranks the variable.
    EXPECT_FALSE(Prepare({"-platform", "xcb"}));
    EXPECT_TRUE(Prepare({"-platform", "xcb;wayland-egl"})) << message_;
}

TEST_F(Display, OnlyWaylandReachablePicksWaylandWhereQtHasItsBackend) {
    StartCompositor();
    // Which branch runs depends on whether Qt's Wayland backend is present; without it, the
    // message names the package to install.
    if (Prepare()) {
        EXPECT_EQ(Platform(), "wayland");
    } else {
        EXPECT_NE(message_.find("qt6-wayland"), std::string::npos) << message_;
        EXPECT_FALSE(Platform());
    }
}

}  // namespace
}  // namespace pulvik
