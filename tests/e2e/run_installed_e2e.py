#!/usr/bin/python3
"""Runs the program as an ordinary user would meet it, under its own Xvfb:
installed with cmake --install into a prefix owned by root, and as a
portable copy with a read-only config.ini.

Usage: run_installed_e2e.py BUILD_DIR LANG_DIR

Needs root, to own the prefix and to run the program as the unprivileged
user 65534 through setpriv. Prints one line per check and a summary; exits
non-zero when any check failed.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import run_e2e as e2e
from run_e2e import check, poll, holds

USER = 65534
DANISH_TITLE = e2e.DESIGN_TITLE


def own(path, mode):
    os.chown(path, USER, USER)
    os.chmod(path, mode)


def snapshot(folder):
    """Every file under the folder with its bytes, to tell a change."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = f.read()
    return files


def readable_suppressions(root):
    """LSAN_OPTIONS with its suppressions file copied where the user may read
    it (the checkout may lie in a folder only root can enter); None when no
    such file is named."""
    options = os.environ.get("LSAN_OPTIONS", "")
    parts = options.split(":")
    for i, part in enumerate(parts):
        if part.startswith("suppressions="):
            copy = os.path.join(root, "lsan.supp")
            if not os.path.exists(copy):
                shutil.copyfile(part.split("=", 1)[1], copy)
                os.chmod(copy, 0o644)
            parts[i] = "suppressions=" + copy
            return ":".join(parts)
    return None


class User:
    """The unprivileged user, with a home folder of their own."""

    def __init__(self, root):
        self.home = os.path.join(root, "home")
        os.makedirs(self.home)
        own(self.home, 0o700)
        self.runtime = os.path.join(self.home, "runtime")
        os.makedirs(self.runtime)
        own(self.runtime, 0o700)
        self.log = os.path.join(root, "pulvik.log")
        self.suppressions = readable_suppressions(root)

    def config(self):
        return os.path.join(self.home, ".config", "pulvik", "config.ini")

    def start(self, screen, program):
        env = {"HOME": self.home, "PATH": "/usr/bin:/bin", "DISPLAY": screen.name,
               "QT_QPA_PLATFORM": "xcb", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
               "XDG_RUNTIME_DIR": self.runtime}
        # A sanitizer build keeps its settings (the leak suppressions).
        env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
        if self.suppressions:
            env["LSAN_OPTIONS"] = self.suppressions
        log = open(self.log, "a")
        return subprocess.Popen(
            ["setpriv", f"--reuid={USER}", f"--regid={USER}", "--clear-groups", program],
            cwd=self.home, env=env, stdout=log, stderr=log)


def ini_value(path, section, key):
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
            elif current == section and line.split("=", 1)[0] == key:
                return line.split("=", 1)[1]
    return None


def installed(screen, root, build_dir, lang_dir):
    prefix = os.path.join(root, "prefix")
    subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL)
    program = os.path.join(prefix, "bin", "pulvik")
    before = snapshot(prefix)
    user = User(root)
    english = ini_value(os.path.join(lang_dir, "en.ini"), "Title", "PulvikFrm")

    process = user.start(screen, program)
    try:
        wid = e2e.main_window(screen, process)
        if not check("installed: the window opens for an ordinary user", wid is not None):
            return
        title = lambda: screen.title(wid)
        check("installed: the Danish captions come from the installed language files",
              holds(title, e2e.TICK_S + 0.5, DANISH_TITLE), title())
        screen.move(wid, 150, 90)
        poll(lambda: screen.place(wid), 5, lambda p: p == (150, 90))
        screen.close(wid)
        status = e2e.exit_status(process, 3)
        check("installed: a close ends it at once, with no failure box", status == 0, status)
        saved = os.path.exists(user.config()) and tuple(
            ini_value(user.config(), "window", key) for key in ("Left", "Top"))
        check("installed: the place is saved in the user's own config.ini",
              saved == ("150", "90"), saved)
        check("installed: nothing is written into the prefix", snapshot(prefix) == before)
    finally:
        e2e.stop(process)

    process = user.start(screen, program)
    try:
        wid = e2e.main_window(screen, process)
        place = wid and poll(lambda: screen.place(wid), 5, lambda p: p == (150, 90))
        check("installed: a second start opens at the saved place", place == (150, 90), place)
        if not wid:
            return
        with open(user.config(), "a", encoding="utf-8") as f:
            f.write("[about]\nLang=en\n")
        shown = poll(lambda: screen.title(wid), e2e.TICK_S, lambda t: t == english)
        check("installed: Lang=en in the user's file switches the captions", shown == english,
              shown)
        screen.close(wid)
        e2e.exit_status(process)
    finally:
        e2e.stop(process)


def portable_read_only(screen, root, build_dir, lang_dir):
    user_root = os.path.join(root, "portable-user")
    os.makedirs(user_root)
    user = User(user_root)
    folder = os.path.join(user.home, "pulvik")
    shutil.copytree(lang_dir, os.path.join(folder, "lang"))
    shutil.copy2(os.path.join(build_dir, "pulvik"), os.path.join(folder, "pulvik"))
    config = os.path.join(folder, "config.ini")
    text = "[about]\nLang=da\n[window]\nTop=100\nLeft=200\n"
    with open(config, "w", encoding="utf-8") as f:
        f.write(text)
    for path in (folder, os.path.join(folder, "lang")):
        own(path, 0o755)
    own(config, 0o444)

    process = user.start(screen, os.path.join(folder, "pulvik"))
    try:
        wid = e2e.main_window(screen, process)
        if not check("portable: the window opens beside a read-only config.ini",
                     wid is not None):
            return
        screen.move(wid, 300, 300)
        poll(lambda: screen.place(wid), 5, lambda p: p == (300, 300))
        screen.close(wid)
        box = poll(lambda: screen.window_titled(process.pid, "Pulvik"), e2e.APPEAR_S)
        check("portable: the failure box says the file cannot be written", box is not None)
        if box:
            screen.key(box, "Return")
        status = e2e.exit_status(process)
        check("portable: the window closes all the same", status == 0, status)
        with open(config, encoding="utf-8") as f:
            check("portable: the read-only config.ini stays byte for byte", f.read() == text)
    finally:
        e2e.stop(process)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    if os.geteuid() != 0:
        print("skipped: needs root to act as an ordinary user")
        return 0
    build_dir, lang_dir = map(os.path.abspath, sys.argv[1:])
    root = tempfile.mkdtemp(prefix="pulvik-installed-e2e-")
    os.chmod(root, 0o755)
    server, name = e2e.start_xvfb(root)
    try:
        screen = e2e.Screen(name)
        e2e.run_scenarios((installed, portable_read_only), screen, root, build_dir, lang_dir)
    finally:
        server.terminate()
        server.wait()
    return e2e.summary(root)


if __name__ == "__main__":
    sys.exit(main())
