#!/usr/bin/python3
"""The window on the Linux desktops it meets: the hints X11 window managers
get, a larger (maximised) window under openbox, a native Wayland client under
weston's headless backend, a Wayland session with XWayland at hand, and the
text at twice the scale.

Usage: run_window_e2e.py PROGRAM LANG_DIR

Needs Xvfb, openbox, wmctrl, xdotool, weston and Qt's Wayland backend
(qt6-wayland). Prints one line per check and a summary; exits non-zero when
any check failed.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import run_e2e as e2e
from run_e2e import check, poll

STORED = e2e.DANISH + "[window]\nTop=77\nLeft=123\n"
# SBtnCPU's place in the window: the computer box stands at 0,0.
BUTTON = (488, 66, 89, 17)
# _MOTIF_WM_HINTS: flags (1 functions, 2 decorations), then the functions.
MWM_FUNC_RESIZE, MWM_FUNC_MAXIMIZE = 2, 16


def start(install, screen=None, wayland=None, **settings):
    """Starts the program with the display variables given and no others;
    QT_QPA_PLATFORM is set only where named."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("SESSION_MANAGER", "WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM",
                        "XDG_SESSION_TYPE", "QT_SCALE_FACTOR")}
    root = os.path.dirname(install.folder)
    runtime = wayland.runtime if wayland else os.path.join(root, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update(LC_ALL="C.UTF-8", LANG="C.UTF-8", XDG_RUNTIME_DIR=runtime)
    if screen:
        env["DISPLAY"] = screen.name
    if wayland:
        env["WAYLAND_DISPLAY"] = wayland.socket
    env.update(settings)
    log = open(os.path.join(root, "pulvik.log"), "a")
    return subprocess.Popen([install.path("pulvik")], cwd=install.elsewhere, env=env,
                            stdout=log, stderr=log)


class Weston:
    """weston's headless backend on a socket in a private runtime folder."""

    def __init__(self, root):
        self.runtime = os.path.join(root, "wayland-runtime")
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.socket = "wayland-pulvik"
        log = open(os.path.join(root, "weston.log"), "w")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = self.runtime
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}",
             "--idle-time=0", "--width=1280", "--height=800"], env=env, stdout=log, stderr=log)
        path = os.path.join(self.runtime, self.socket)
        if not poll(lambda: os.path.exists(path), e2e.APPEAR_S):
            raise RuntimeError("weston did not start; see weston.log")

    def stop(self):
        self.process.terminate()
        self.process.wait()


def window_property(screen, wid, name):
    prop = screen.window(wid).get_full_property(screen.atom(name), 0)
    return list(prop.value) if prop else None


def dark(pixel):
    return max(pixel[0:3]) < 100


def capital_height(screen, wid, left, top, width, height, scale):
    """The height of the dark pixels of the first word's first 18 columns at
    scale 1 ("CPU": capitals only, so the face's descenders do not count)."""
    data = screen.window(wid).get_image(left, top, width, height, e2e.X.ZPixmap,
                                        0xFFFFFFFF).data
    at = lambda x, y: data[(y * width + x) * 4:(y * width + x) * 4 + 4]
    columns = [x for x in range(width) if any(dark(at(x, y)) for y in range(height))]
    if not columns:
        return 0
    first = columns[0]
    rows = [y for y in range(height)
            if any(dark(at(x, y)) for x in range(first, min(width, first + 18 * scale)))]
    return rows[-1] - rows[0] + 1


def pixels(screen, wid, width, height):
    return screen.window(wid).get_image(0, 0, width, height, e2e.X.ZPixmap, 0xFFFFFFFF).data


def frame_place(screen, wid):
    """The frame's top-left: the window's place less the frame's extents."""
    x, y = screen.place(wid)
    extents = window_property(screen, wid, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
    return (x - extents[0], y - extents[2])


# --- scenarios -----------------------------------------------------------


def window_manager_hints(screen, install):
    """What any X11 window manager is told: maximise but no resizing, the
    design size as the least and no most."""
    install.fresh(STORED)
    process = start(install, screen)
    try:
        wid = e2e.main_window(screen, process)
        if not check("main window appears under Xvfb", wid is not None):
            return
        motif = window_property(screen, wid, "_MOTIF_WM_HINTS")
        functions = motif[1] if motif and motif[0] & 1 else None
        check("_MOTIF_WM_HINTS offers maximise and not resize",
              functions is not None and functions & MWM_FUNC_MAXIMIZE
              and not functions & MWM_FUNC_RESIZE, motif)
        hints = screen.window(wid).get_wm_normal_hints()
        check("WM_NORMAL_HINTS has the design size as minimum",
              hints.flags & 16 and (hints.min_width, hints.min_height) == e2e.CLIENT_SIZE,
              (hints.flags, hints.min_width, hints.min_height))
        check("WM_NORMAL_HINTS sets no maximum", not hints.flags & 32,
              (hints.flags, hints.max_width, hints.max_height))
        screen.close(wid)
        e2e.exit_status(process)
    finally:
        e2e.stop(process)


def larger_under_openbox(screen, install):
    """Under a real window manager the window grows with its layout at the
    top-left; a close keeps the larger window's corner, and the next start
    opens at the design size there."""
    wm = subprocess.Popen(["openbox"], env={**os.environ, "DISPLAY": screen.name},
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(e2e.SETTLE_S)
        install.fresh(STORED)
        process = start(install, screen)
        try:
            wid = e2e.main_window(screen, process)
            if not check("main window appears under openbox", wid is not None):
                return
            poll(lambda: window_property(screen, wid, "_NET_FRAME_EXTENTS"), 5)
            time.sleep(e2e.SETTLE_S)
            before = pixels(screen, wid, *e2e.CLIENT_SIZE)
            subprocess.run(["wmctrl", "-i", "-r", str(wid), "-b",
                            "add,maximized_vert,maximized_horz"],
                           env={**os.environ, "DISPLAY": screen.name}, timeout=10)
            grown = poll(lambda: screen.size(wid), 5, lambda s: s != e2e.CLIENT_SIZE)
            if grown == e2e.CLIENT_SIZE:
                # openbox maximises only windows it may also resize; it takes
                # a larger size asked for directly, as a maximise gives.
                print("NOTE: openbox refused the maximise request; asking for a larger size")
                screen.xdotool("windowsize", "--sync", wid, 1000, 700)
                screen.move(wid, 0, 0)
                grown = poll(lambda: screen.size(wid), 5, lambda s: s != e2e.CLIENT_SIZE)
            check("the window grows beyond its design size",
                  grown[0] > e2e.CLIENT_SIZE[0] and grown[1] > e2e.CLIENT_SIZE[1], grown)
            time.sleep(e2e.SETTLE_S)
            after = pixels(screen, wid, *e2e.CLIENT_SIZE)
            # The clock and the running time change between the two looks;
            # a moved layout would change nearly every pixel.
            changed = sum(a != b for a, b in zip(before[::4], after[::4]))
            check("every control stays at its place in the larger window",
                  changed < len(before) // 4 // 10, f"{changed} of {len(before) // 4} changed")
            time.sleep(e2e.SETTLE_S)  # let the last move reach the program
            corner = frame_place(screen, wid)
            screen.close(wid)
            check("a close of the larger window exits with 0", e2e.exit_status(process) == 0)
            saved = e2e.saved_place(install)
            check("the larger window's top-left is stored",
                  saved == (str(corner[0]), str(corner[1])), (saved, corner))
        finally:
            e2e.stop(process)

        process = start(install, screen)
        try:
            wid = e2e.main_window(screen, process)
            size = wid and poll(lambda: screen.size(wid), 5, lambda s: s == e2e.CLIENT_SIZE)
            check("the next start opens at the design size", size == e2e.CLIENT_SIZE, size)
            place = wid and poll(lambda: frame_place(screen, wid), 5, lambda p: p == corner)
            check("the next start opens at the stored corner", place == corner, place)
            if wid:
                screen.close(wid)
                e2e.exit_status(process)
        finally:
            e2e.stop(process)
    finally:
        wm.terminate()
        wm.wait()


def native_wayland(screen, install):
    """A native Wayland client neither applies nor writes a place: SIGTERM
    leaves config.ini byte for byte."""
    root = os.path.dirname(install.folder)
    weston = Weston(root)
    try:
        install.fresh(STORED)
        process = start(install, wayland=weston, QT_QPA_PLATFORM="wayland")
        try:
            running = not poll(lambda: process.poll() is not None, 3)
            check("the program runs as a native Wayland client", running, process.poll())
            process.send_signal(signal.SIGTERM)
            status = e2e.exit_status(process)
            check("SIGTERM ends the Wayland client with 0", status == 0, status)
            check("config.ini stays byte for byte", install.read("config.ini") == STORED,
                  install.read("config.ini"))
        finally:
            e2e.stop(process)
    finally:
        weston.stop()


def wayland_session_with_x(screen, install):
    """In a Wayland session with an X display the program runs on X11 and
    opens at its stored place."""
    root = os.path.dirname(install.folder)
    weston = Weston(root)
    try:
        install.fresh(STORED)
        process = start(install, screen, wayland=weston, XDG_SESSION_TYPE="wayland")
        try:
            wid = e2e.main_window(screen, process)
            place = wid and screen.place(wid)
            check("in a Wayland session the window opens on X at its stored place",
                  place == (123, 77), place)
            if wid:
                screen.close(wid)
                e2e.exit_status(process)
        finally:
            e2e.stop(process)
    finally:
        weston.stop()


def text_height_at_scale(screen, install, scale):
    # At the screen's corner, so the doubled window lies wholly on it.
    install.fresh(e2e.DANISH + "[window]\nTop=0\nLeft=0\n")
    process = start(install, screen, QT_SCALE_FACTOR=str(scale))
    try:
        wid = e2e.main_window(screen, process)
        if not wid:
            return None
        time.sleep(e2e.SETTLE_S)
        height = capital_height(screen, wid, *(scale * n for n in BUTTON), scale)
        screen.close(wid)
        e2e.exit_status(process)
        return height
    finally:
        e2e.stop(process)


def doubled_scale(screen, install):
    """At scale 2 the glyphs of "CPU Start/Stop" are twice as tall (not the
    1x glyphs of a bitmap face with stretched spacing)."""
    single = text_height_at_scale(screen, install, 1)
    double = text_height_at_scale(screen, install, 2)
    check("CPU Start/Stop shows at scale 1", bool(single), single)
    # Scale 1 draws the bitmap face, whose capitals stand a pixel taller than
    # the scalable face's drawn at scale 2; 1x glyphs would be half as tall.
    check("its glyphs are twice as tall at scale 2",
          single and double and abs(double - 2 * single) <= 0.15 * 2 * single, (single, double))


SCENARIOS = [window_manager_hints, larger_under_openbox, native_wayland, wayland_session_with_x,
             doubled_scale]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, lang_dir = map(os.path.abspath, sys.argv[1:])
    root = tempfile.mkdtemp(prefix="pulvik-window-e2e-")
    server, name = e2e.start_xvfb(root)
    try:
        screen = e2e.Screen(name)
        install = e2e.Install(root, program, lang_dir)
        e2e.run_scenarios(SCENARIOS, screen, install)
    finally:
        server.terminate()
        server.wait()
    return e2e.summary(root)


if __name__ == "__main__":
    sys.exit(main())
