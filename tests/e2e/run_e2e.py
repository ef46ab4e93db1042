#!/usr/bin/python3
"""Runs the real program under its own Xvfb and checks it from outside.

Usage: run_e2e.py PROGRAM LANG_DIR

The program is copied with its language files into a temporary folder and
started from another working directory, so no developer's config.ini is ever
touched. Each scenario writes its own config.ini and polls the X server for
what the program shows. Prints one line per check and a summary; exits
non-zero when any check failed.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

APPEAR_S = 20  # start-up under a cold Xvfb can be slow on a busy machine
TICK_S = 2  # a changed file must show within two language ticks
EXIT_S = 10
POPUP_S = 5  # the clock measurement holds the event loop for half a second
SETTLE_S = 1.5
DESIGN_PLACE = (217, 113)
CLIENT_SIZE = (586, 280)
DESIGN_TITLE = "Pulvik testing"

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(f"{'PASS' if ok else 'FAIL'}: {name}" + (f" ({detail})" if detail and not ok else ""))
    sys.stdout.flush()
    return ok


def poll(probe, timeout, until=bool):
    """Calls probe until until(value) holds or the time is up; gives the last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if until(value) or time.monotonic() >= deadline:
            return value
        time.sleep(0.1)


def holds(probe, seconds, expected):
    """True when probe() gives expected throughout the time given."""
    return poll(probe, seconds, until=lambda v: v != expected) == expected


def summary(root):
    """Prints the count of checks; keeps the run's folder for a look when one
    failed, else removes it. The exit status for the run."""
    failed = results.count(False)
    print(f"{len(results) - failed} passed, {failed} failed")
    if failed:
        print(f"program log and files kept in {root}")
    else:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failed else 0


def run_scenarios(scenarios, *arguments):
    """Runs each scenario; one that breaks is a failed check and does not
    hide the others."""
    for scenario in scenarios:
        try:
            scenario(*arguments)
        except Exception as error:
            check(f"{scenario.__name__} ran to its end", False, repr(error))


# --- the X server --------------------------------------------------------


def start_xvfb(workdir):
    """A private Xvfb on a display it picks itself, started as
    scripts/lib/private-display.sh starts the shell scripts' one; here the
    test holds the server, since one scenario takes it away."""
    read_end, write_end = os.pipe()
    log = open(os.path.join(workdir, "xvfb.log"), "w")
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=log, stderr=log)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start; see xvfb.log")
    return server, ":" + number


class Screen:
    """One X connection for reading windows; input goes through xdotool."""

    def __init__(self, name):
        self.name = name
        self.x = display.Display(name)
        self.root = self.x.screen().root
        self.atom = self.x.intern_atom

    def xdotool(self, *args):
        run = subprocess.run(["xdotool", *map(str, args)], env={**os.environ, "DISPLAY": self.name},
                             capture_output=True, text=True, timeout=10)
        return run.stdout.split()

    def visible_windows(self, pid):
        return [int(w) for w in self.xdotool("search", "--onlyvisible", "--pid", pid)]

    def window(self, wid):
        return self.x.create_resource_object("window", wid)

    def title(self, wid):
        try:
            prop = self.window(wid).get_full_property(self.atom("_NET_WM_NAME"),
                                                      self.atom("UTF8_STRING"))
            return prop.value.decode("utf-8") if prop else self.window(wid).get_wm_name()
        except Exception:  # the window may be gone by now
            return None

    def place(self, wid):
        origin = self.root.translate_coords(self.window(wid), 0, 0)
        return (origin.x, origin.y)

    def size(self, wid):
        geometry = self.window(wid).get_geometry()
        return (geometry.width, geometry.height)

    def window_titled(self, pid, title):
        return next((w for w in self.visible_windows(pid) if self.title(w) == title), None)

    def right_click(self, wid, x, y):
        self.xdotool("mousemove", "--window", wid, x, y, "click", "3")

    def key(self, wid, name):
        self.xdotool("windowfocus", "--sync", wid)
        self.xdotool("key", name)

    def move(self, wid, left, top):
        self.xdotool("windowmove", "--sync", wid, left, top)

    def close(self, wid):
        """Asks the window to close as a window manager's close button does."""
        message = protocol.event.ClientMessage(
            window=self.window(wid), client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        self.window(wid).send_event(message, event_mask=X.NoEventMask)
        self.x.flush()


# --- the program's folder and process ------------------------------------


class Install:
    """A copy of the program with its language files in a folder of its own."""

    def __init__(self, root, program, lang_dir):
        self.folder = os.path.join(root, "pulvik")
        self.elsewhere = os.path.join(root, "elsewhere")
        self.program, self.lang_dir = program, lang_dir

    def fresh(self, config_text):
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.elsewhere, exist_ok=True)
        shutil.copytree(self.lang_dir, os.path.join(self.folder, "lang"))
        shutil.copy2(self.program, os.path.join(self.folder, "pulvik"))
        self.write("config.ini", config_text)

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), encoding="utf-8") as f:
            return f.read()

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as f:
            f.write(text)

    def ini_value(self, name, section, key):
        current = None
        for line in self.read(name).splitlines():
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
            elif current == section and line.split("=", 1)[0] == key:
                return line.split("=", 1)[1]
        return None

    def start(self, screen):
        env = {k: v for k, v in os.environ.items()
               if k not in ("SESSION_MANAGER", "WAYLAND_DISPLAY")}
        runtime = os.path.join(os.path.dirname(self.folder), "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update(DISPLAY=screen.name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", LANG="C.UTF-8",
                   XDG_RUNTIME_DIR=runtime)
        log = open(os.path.join(os.path.dirname(self.folder), "pulvik.log"), "a")
        return subprocess.Popen([self.path("pulvik")], cwd=self.elsewhere, env=env,
                                stdout=log, stderr=log)


def main_window(screen, process):
    """The main window once it shows; every scenario starts in Danish, whose
    title is the design caption. A failure box would hold it back."""
    return poll(lambda: screen.window_titled(process.pid, DESIGN_TITLE), APPEAR_S)


def saved_place(install):
    """Left and Top as config.ini holds them."""
    return tuple(install.ini_value("config.ini", "window", key) for key in ("Left", "Top"))


def exit_status(process, timeout=EXIT_S):
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        return "still running"


def stop(process):
    if process.poll() is None:
        process.kill()
        process.wait()


# --- scenarios -----------------------------------------------------------

DANISH = "[about]\nLang=da\n"


def languages(screen, install):
    install.fresh(DANISH)
    process = install.start(screen)
    try:
        wid = main_window(screen, process)
        if not check(f"main window appears titled {DESIGN_TITLE!r}", wid is not None,
                     [screen.title(w) for w in screen.visible_windows(process.pid)]):
            return
        check("client size is 586x280", screen.size(wid) == CLIENT_SIZE, screen.size(wid))
        title = lambda: screen.title(wid)
        check("Danish language file keeps the title", holds(title, TICK_S + 0.5, DESIGN_TITLE),
              title())

        install.write("config.ini", "[about]\nLang=en\n")
        english = install.ini_value("lang/en.ini", "Title", "PulvikFrm")
        shown = poll(title, TICK_S, lambda t: t == english)
        check("Lang=en shows the English title", shown == english, f"{shown!r} != {english!r}")

        edited = "Pulvik på prøve ÆØÅ"
        install.write("lang/en.ini", install.read("lang/en.ini").replace(
            f"PulvikFrm={english}", f"PulvikFrm={edited}"))
        shown = poll(title, TICK_S, lambda t: t == edited)
        check("edited language file title shows", shown == edited, shown)
        screen.close(wid)
        exit_status(process)
    finally:
        stop(process)


def unit_menus(screen, install):
    install.fresh(DANISH)
    process = install.start(screen)
    try:
        wid = main_window(screen, process)
        if not check("main window appears for the menus", wid is not None):
            return
        popups = lambda: [w for w in screen.visible_windows(process.pid) if w != wid]
        screen.right_click(wid, 60, 200)
        check("right-click in the disk box opens a menu", poll(popups, POPUP_S) != [])
        screen.key(wid, "Escape")
        check("Escape closes the menu", poll(popups, POPUP_S, lambda p: p == []) == [])
        screen.right_click(wid, 300, 40)
        check("right-click in the computer box opens no menu", holds(popups, 2, []))
        screen.close(wid)
        exit_status(process)
    finally:
        stop(process)


def close_and_reopen(screen, install):
    install.fresh(DANISH)
    process = install.start(screen)
    try:
        wid = main_window(screen, process)
        if not check("main window appears at the design place",
                     wid is not None and screen.place(wid) == DESIGN_PLACE,
                     wid and screen.place(wid)):
            return
        screen.move(wid, 123, 77)
        poll(lambda: screen.place(wid), 5, lambda p: p == (123, 77))
        screen.close(wid)
        check("close by WM_DELETE_WINDOW exits with 0", exit_status(process) == 0,
              exit_status(process, 0))
        saved = saved_place(install)
        check("config.ini holds the closing place", saved == ("123", "77"), saved)
        check("config.ini keeps its [about] section",
              install.ini_value("config.ini", "about", "Lang") == "da", install.read("config.ini"))
    finally:
        stop(process)

    process = install.start(screen)
    try:
        wid = main_window(screen, process)
        place = wid and poll(lambda: screen.place(wid), 5, lambda p: p == (123, 77))
        check("reopened window stands at the saved place", place == (123, 77), place)
        if wid:
            screen.close(wid)
            exit_status(process)
    finally:
        stop(process)


# Each stop request, with the place the window is moved to before it; a place
# partly off the screen must come back with its minus sign.
STOP_SIGNALS = [(signal.SIGTERM, (301, 59)), (signal.SIGINT, (-40, 5)),
                (signal.SIGHUP, (640, 500))]


def stop_by_signal(screen, install):
    for number, (left, top) in STOP_SIGNALS:
        name = signal.Signals(number).name
        install.fresh(DANISH + "[window]\nTop=77\nLeft=123\n")
        process = install.start(screen)
        try:
            wid = main_window(screen, process)
            place = wid and screen.place(wid)
            if not check(f"main window appears at the stored place ({name})", place == (123, 77),
                         place):
                continue
            screen.move(wid, left, top)
            poll(lambda: screen.place(wid), 5, lambda p: p == (left, top))
            # The move reaches the program through the X queue and the signal
            # through a pipe, in no set order, and nothing outside shows when
            # the move has been taken in: give it more than one clock
            # measurement's hold of the event loop.
            time.sleep(SETTLE_S)
            process.send_signal(number)
            status = exit_status(process)
            check(f"{name} exits with 0", status == 0, status)
            saved = saved_place(install)
            check(f"{name} saves the current place", saved == (str(left), str(top)), saved)
        finally:
            stop(process)


def bad_position(screen, install):
    install.fresh(DANISH + "[window]\nTop=abc\nLeft=300\n")
    process = install.start(screen)
    try:
        box = poll(lambda: screen.window_titled(process.pid, "Pulvik"), APPEAR_S)
        if not check("failure box appears for Top=abc", box is not None):
            return
        check("failure box comes before the main window",
              screen.visible_windows(process.pid) == [box])
        screen.key(box, "Return")
        wid = main_window(screen, process)
        check("Return dismisses the box and the main window appears",
              wid is not None and box not in screen.visible_windows(process.pid))
        place = wid and screen.place(wid)
        check("main window stands at the design place", place == DESIGN_PLACE, place)
        if wid:
            screen.close(wid)
            exit_status(process)
    finally:
        stop(process)


def stop_during_startup_box(screen, install):
    """A stop request ends the program also while the start-up failure box is
    open; there is no place to keep yet, so config.ini stays as it was."""
    text = DANISH + "[window]\nTop=abc\nLeft=300\n"
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        name = signal.Signals(number).name
        install.fresh(text)
        process = install.start(screen)
        try:
            box = poll(lambda: screen.window_titled(process.pid, "Pulvik"), APPEAR_S)
            if not check(f"failure box appears before {name}", box is not None):
                continue
            process.send_signal(number)
            status = exit_status(process)
            check(f"{name} ends the program behind the failure box", status == 0, status)
            check(f"{name} leaves config.ini as it was", install.read("config.ini") == text)
        finally:
            stop(process)


def display_lost(screen, install):
    """When the X server goes away under the running program, the place the
    window last had is saved before it exits."""
    root = os.path.dirname(install.folder)
    own_server, own_name = start_xvfb(root)
    try:
        own_screen = Screen(own_name)
        install.fresh(DANISH + "[window]\nTop=77\nLeft=123\n")
        process = install.start(own_screen)
        try:
            wid = main_window(own_screen, process)
            if not check("main window appears before the display goes", wid is not None):
                return
            own_screen.move(wid, 345, 210)
            poll(lambda: own_screen.place(wid), 5, lambda p: p == (345, 210))
            time.sleep(SETTLE_S)  # let the move reach the program, as above
            own_server.kill()
            own_server.wait()
            status = exit_status(process)
            check("the program ends when its display goes", status != "still running", status)
            saved = saved_place(install)
            check("the last place is saved when the display goes", saved == ("345", "210"), saved)
        finally:
            stop(process)
    finally:
        if own_server.poll() is None:
            own_server.kill()
            own_server.wait()


SCENARIOS = [languages, unit_menus, close_and_reopen, stop_by_signal, bad_position,
             stop_during_startup_box, display_lost]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, lang_dir = map(os.path.abspath, sys.argv[1:])
    root = tempfile.mkdtemp(prefix="pulvik-e2e-")
    server, name = start_xvfb(root)
    try:
        screen = Screen(name)
        install = Install(root, program, lang_dir)
        run_scenarios(SCENARIOS, screen, install)
    finally:
        server.terminate()
        server.wait()
    return summary(root)


if __name__ == "__main__":
    sys.exit(main())
