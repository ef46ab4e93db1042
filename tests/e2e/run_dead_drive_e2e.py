#!/usr/bin/python3
"""Runs the real program with a drive picked that never answers a size
query (a FUSE file system that holds every answer back): the window still
opens its unit menu at once and a close still ends it.

Usage: run_dead_drive_e2e.py PROGRAM LANG_DIR DEADFS

Needs root and /dev/fuse; the file system is mounted in a mount namespace of
the test's own, so nothing outside sees it. Prints one line per check and a
summary; exits non-zero when any check failed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import run_e2e as e2e
from run_e2e import check, poll

INSIDE = "PULVIK_DEAD_DRIVE_NAMESPACE"


def process_state(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return "gone"


def main_thread_ended(process):
    return process.poll() is not None or process_state(process.pid) in ("Z", "gone")


def mounted(path):
    return os.stat(path).st_dev != os.stat(os.path.dirname(path)).st_dev


def scenario(root, program, lang_dir, deadfs):
    dead = os.path.join(root, "dead")
    os.makedirs(dead)
    fs = subprocess.Popen([deadfs, "-f", dead], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    try:
        if not poll(lambda: mounted(dead), 10):
            print("skipped: cannot mount a FUSE file system here")
            return
        server, name = e2e.start_xvfb(root)
        try:
            screen = e2e.Screen(name)
            install = e2e.Install(root, program, lang_dir)
            install.fresh(e2e.DANISH)
            # Started inside the dead drive, so the drive list picks it.
            install.elsewhere = dead
            process = install.start(screen)
            try:
                wid = e2e.main_window(screen, process)
                if not check("the window opens with the dead drive picked", wid is not None):
                    return
                time.sleep(e2e.SETTLE_S)  # a few disk ticks ask the drive
                popups = lambda: [w for w in screen.visible_windows(process.pid) if w != wid]
                clicked = time.monotonic()
                screen.right_click(wid, 60, 200)
                shown = poll(popups, e2e.POPUP_S) != []
                check("a right-click menu opens while the drive has not answered", shown,
                      f"{time.monotonic() - clicked:.2f} s")
                screen.key(wid, "Escape")
                poll(popups, e2e.POPUP_S, lambda p: p == [])
                screen.close(wid)
                # The thread that asked the drive is stuck in the kernel until
                # the file system goes; the process counts as ended once its
                # main thread has (a zombie the stuck thread keeps unreaped).
                ended = poll(lambda: main_thread_ended(process), e2e.EXIT_S)
                check("a close ends the program while the drive has not answered", ended,
                      process_state(process.pid))
            finally:
                # The stuck thread lets go once the file system is gone.
                fs.kill()
                fs.wait()
                e2e.stop(process)
        finally:
            server.terminate()
            server.wait()
    finally:
        fs.kill()
        fs.wait()
        subprocess.run(["umount", "-l", dead], stderr=subprocess.DEVNULL)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    if os.geteuid() != 0 or not os.path.exists("/dev/fuse") or not shutil.which("unshare"):
        print("skipped: needs root, /dev/fuse and unshare")
        return 0
    if os.environ.get(INSIDE) != "1":
        # Again, in a mount namespace of its own.
        env = {**os.environ, INSIDE: "1"}
        return subprocess.run(["unshare", "--mount", "--propagation", "private",
                               sys.executable, *sys.argv], env=env).returncode
    program, lang_dir, deadfs = map(os.path.abspath, sys.argv[1:])
    # In a sanitizer build the leak check at exit stops every thread first,
    # and so would wait on the one the dead drive holds: what is checked
    # here is the program's own way out.
    if "ASAN_OPTIONS" in os.environ:
        os.environ["ASAN_OPTIONS"] += ":detect_leaks=0"
    root = tempfile.mkdtemp(prefix="pulvik-dead-drive-e2e-")
    try:
        scenario(root, program, lang_dir, deadfs)
    except Exception as error:
        check("the dead-drive scenario ran to its end", False, repr(error))
    return e2e.summary(root)


if __name__ == "__main__":
    sys.exit(main())
