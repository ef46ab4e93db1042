// Child processes and private mount namespaces for the robustness tests;
// temporary folders and file bytes come from support/TestFiles.h.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/linux/LinuxFiles.h"
#include "support/TestFiles.h"

namespace pulvik::test {

// The name a save's temporary file gets beside config.ini.
inline bool IsConfigTemporary(const std::string& name) {
    const std::string prefix = linuxfiles::TemporaryPrefix("config.ini");
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

// Waits for a child to end, at most the given time; kills it after that.
// The exit status, or -1 when it had to be killed.
inline int WaitForChild(pid_t child, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

// What a body run in a child process found: empty when all was well, else
// one line per fault. A body that cannot set up its scene says so with a
// text starting "skip: ".
struct ChildReport {
    bool finished = false;  // the child ran to its end within the time
    std::string text;
    bool Skipped() const { return text.rfind("skip: ", 0) == 0; }
};

// Runs the body in a forked child, in a mount namespace of its own whose
// mounts are private, so nothing it mounts is seen outside or outlives it.
// The child is single-threaded after the fork, as unsharing needs.
inline ChildReport RunWithPrivateMounts(const std::function<std::string()>& body,
                                        std::chrono::milliseconds limit) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) return {false, "pipe failed"};
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string text;
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            text = "skip: no private mount namespace here";
        } else {
            text = body();
        }
        ssize_t ignored = ::write(channel[1], text.data(), text.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildReport report;
    int status = WaitForChild(child, limit);
    report.finished = status == 0;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) report.text.append(buffer, n);
    ::close(channel[0]);
    return report;
}

}  // namespace pulvik::test
