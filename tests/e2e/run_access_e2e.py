#!/usr/bin/python3
"""Reads the running program as a screen reader does and drives it with the
keyboard alone, under its own Xvfb and D-Bus session.

Usage: dbus-run-session -- run_access_e2e.py PROGRAM LANG_DIR

The accessibility tree comes through AT-SPI (at-spi2-core, python3-pyatspi)
with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; keys go in through xdotool. Prints
one line per check and a summary; exits non-zero when any check failed.
"""
import os
import re
import sys
import tempfile

import pyatspi
from gi.repository import GLib

import run_e2e as e2e
from run_e2e import check, holds, poll

FIND_S = 20  # the tree shows once the window and the bus are up
FOCUS_S = 5
STILL_S = 2  # a stopped clock keeps its figure this long at least
CHANGE_S = 10  # a running clock shows a new figure within this
CLOCK = re.compile(r"^\d+(\.\d+)? MHz$")


# --- the accessibility tree -----------------------------------------------


def application(pid):
    """The program's node on the desktop, once it shows its window."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def nodes(root):
    """Every node under root, root first."""
    found = [root]
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            found += nodes(child)
    return found


def by_role(root, role):
    return [n for n in nodes(root) if n.getRole() == role]


def named(root, role, name):
    return next((n for n in by_role(root, role) if n.name == name), None)


def has_state(node, state):
    return node is not None and node.getState().contains(state)


def focused(root):
    """The name and role of the node that has the keyboard focus."""
    node = next((n for n in nodes(root) if has_state(n, pyatspi.STATE_FOCUSED)), None)
    return node and (node.getRoleName(), node.name)


def value_of(node):
    value = node.queryValue()
    return value.currentValue, value.minimumValue, value.maximumValue


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


class MenuWatch:
    """Menus as they show. Qt keeps its open menus out of the application's
    tree, so they are caught from the events a reader hears."""

    EVENTS = ("object:state-changed:showing", "object:state-changed:focused")

    def __init__(self):
        self.menus = []
        pyatspi.Registry.registerEventListener(self.heard, *self.EVENTS)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.heard, *self.EVENTS)

    def heard(self, event):
        node = event.source
        for _ in range(3):  # an item, or the menu itself
            if node is None:
                return
            if node.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU):
                self.menus.append(node)
                return
            node = node.parent

    def open_items(self):
        """The items of the menu that shows now, as (name, checked); None
        where no menu shows."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        for menu in reversed(self.menus):
            try:
                if not has_state(menu, pyatspi.STATE_SHOWING):
                    continue
                items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
                return [(n.name, has_state(n, pyatspi.STATE_CHECKED)) for n in items]
            except Exception:  # a menu gone since
                continue
        return None


def checked_item(items):
    return [name for name, checked in items or [] if checked]


# --- scenarios ------------------------------------------------------------


GAUGE_NAME = re.compile(r"^(Fri plads på drev .+|Brugt plads på drev .+|Ram fri|Ram i brug): "
                        r"(\d+)%$")


def ticked(gauges):
    return len(gauges) == 4 and all(GAUGE_NAME.match(g.name) and "drev C:" not in g.name
                                    for g in gauges)


def reader_sees(app):
    """Roles, names and values as a screen reader reads them."""
    frames = by_role(app, pyatspi.ROLE_FRAME)
    check("the window is a frame named by its title",
          [f.name for f in frames] == [e2e.DESIGN_TITLE], [f.name for f in frames])
    labels = [n.name for n in by_role(app, pyatspi.ROLE_LABEL)]
    check("captions are labels", "Din CPU hastighed er lige nu:" in labels and
          "Ram i brug:" in labels, labels)
    boxes = [n.name for n in nodes(app) if n.getRole() in (
        pyatspi.ROLE_GROUPING, pyatspi.ROLE_PANEL) and n.name]
    check("group boxes are named by their captions",
          {"Harddisk info:", "RamInfo:", "Computer info:"} <= set(boxes), boxes)
    check("no control reads as a filler", by_role(app, pyatspi.ROLE_FILLER) == [],
          [n.name for n in by_role(app, pyatspi.ROLE_FILLER)])

    gauges = by_role(app, pyatspi.ROLE_PROGRESS_BAR)
    check("four gauges are progress bars", len(gauges) == 4, len(gauges))
    for gauge in gauges:
        match = GAUGE_NAME.match(gauge.name)
        current, low, high = value_of(gauge)
        check(f"gauge {gauge.name!r} is named by its caption and the percentage drawn",
              match is not None)
        check(f"gauge {gauge.name!r} has its value from 0 to 100",
              (low, high) == (0, 100) and match is not None and int(match.group(2)) == current,
              (current, low, high))
    names = sorted(re.sub(r": \d+%$", "", g.name) for g in gauges)
    check("the memory gauges are named by their captions",
          [n for n in names if n.startswith("Ram")] == ["Ram fri", "Ram i brug"], names)

    button = named(app, pyatspi.ROLE_PUSH_BUTTON, "CPU Start/Stop")
    check("CPU Start/Stop is a push button", button is not None,
          [n.name for n in by_role(app, pyatspi.ROLE_PUSH_BUTTON)])
    check("CPU Start/Stop has a press action",
          button is not None and "Press" in actions_of(button), button and actions_of(button))
    check("CPU Start/Stop can take the focus", has_state(button, pyatspi.STATE_FOCUSABLE))
    combos = by_role(app, pyatspi.ROLE_COMBO_BOX)
    check("the drive list is a combo box", len(combos) == 1, len(combos))
    every_name = [n.name for n in nodes(app)]
    check("hidden buttons are not shown to readers",
          "Indstil" not in every_name and "Tricks" not in every_name)


def clock_text(app):
    label = next((n for n in by_role(app, pyatspi.ROLE_LABEL) if CLOCK.match(n.name)), None)
    return label and label.name


def keyboard(screen, wid, app, watch):
    """Tab, Shift+F10, the unit menus and the clock's button, keys only."""
    focus = lambda: focused(app)
    screen.xdotool("windowfocus", "--sync", wid)
    start = poll(focus, FOCUS_S, lambda f: f and f[0] == "combo box")
    check("the drive list has the focus at start", start and start[0] == "combo box", start)

    def tab_to(role, name, keys="Tab"):
        screen.key(wid, keys)
        now = poll(focus, FOCUS_S, lambda f: f == (role, name))
        return check(f"{keys} moves the focus to {name!r}", now == (role, name), now)

    def menu_by_key(what, keys="shift+F10"):
        screen.key(wid, keys)
        items = poll(lambda: watch.open_items(), e2e.POPUP_S)
        check(f"{keys} opens the {what} unit menu", items is not None)
        return items

    def close_menu():
        screen.xdotool("key", "Escape")
        return poll(lambda: watch.open_items(), e2e.POPUP_S, lambda i: i is None) is None

    screen.key(wid, "Tab")
    now = poll(focus, FOCUS_S, lambda f: f and f[1] == "Harddisk info:")
    check("Tab moves the focus to the disk box", now and now[1] == "Harddisk info:", now)
    box_role = now and now[0]

    items = menu_by_key("disk")
    check("the disk menu marks GB at start", checked_item(items) == ["GB"], items)
    # Down from the top to TB, the last item, and Enter picks it.
    for _ in range(len(items or [])):
        screen.xdotool("key", "Down")
    screen.xdotool("key", "Return")
    poll(lambda: watch.open_items(), e2e.POPUP_S, lambda i: i is None)
    items = menu_by_key("disk")
    check("after picking TB the disk menu shows TB checked", checked_item(items) == ["TB"], items)
    check("Escape closes the menu", close_menu())
    check("the focus stays on the disk box after the menu", focus() == now, focus())

    if tab_to(box_role, "RamInfo:"):
        items = menu_by_key("memory", "Menu")
        check("the memory menu marks MB", checked_item(items) == ["MB"], items)
        check("Escape closes the memory menu", close_menu())
        items = menu_by_key("memory")
        check("Escape closes the memory menu again", close_menu())

    if tab_to("push button", "CPU Start/Stop"):
        clock = poll(lambda: clock_text(app), CHANGE_S)
        check("the clock shows a figure", clock is not None, clock)
        screen.key(wid, "space")
        # A measurement under way may still bring one more figure.
        poll(lambda: clock_text(app), 2, lambda t: t != clock)
        stopped = clock_text(app)
        check("Space stops the clock: its figure stays still",
              holds(lambda: clock_text(app), STILL_S, stopped), (stopped, clock_text(app)))
        screen.key(wid, "space")
        again = poll(lambda: clock_text(app), CHANGE_S, lambda t: t != stopped)
        check("Space again starts the clock: the figure changes", again != stopped, again)

    screen.key(wid, "shift+Tab")
    now = poll(focus, FOCUS_S, lambda f: f and f[1] == "RamInfo:")
    check("Shift+Tab moves the focus back to the memory box", now and now[1] == "RamInfo:", now)
    tab_to("push button", "CPU Start/Stop")
    screen.key(wid, "Tab")
    now = poll(focus, FOCUS_S, lambda f: f and f[0] == "combo box")
    check("Tab goes round to the drive list", now and now[0] == "combo box", now)


def accessible_window(screen, install):
    install.fresh(e2e.DANISH)
    process = install.start(screen)
    try:
        wid = e2e.main_window(screen, process)
        if not check("main window appears", wid is not None):
            return
        # Once the first ticks have named the drive (the design's "C:" gone)
        # and the language file has given the captions.
        app = poll(lambda: application(process.pid), FIND_S,
                   lambda a: a is not None and ticked(by_role(a, pyatspi.ROLE_PROGRESS_BAR)))
        if not check("the window shows in the accessibility tree", app is not None):
            return
        reader_sees(app)
        watch = MenuWatch()
        try:
            keyboard(screen, wid, app, watch)
        finally:
            watch.close()
        screen.close(wid)
        check("the window closes", e2e.exit_status(process) == 0)
    finally:
        e2e.stop(process)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run under dbus-run-session")
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    program, lang_dir = map(os.path.abspath, sys.argv[1:])
    root = tempfile.mkdtemp(prefix="pulvik-access-")
    server, name = e2e.start_xvfb(root)
    try:
        screen = e2e.Screen(name)
        # pyatspi reaches the accessibility bus through the X root window's
        # property or the session bus; both belong to this test alone.
        os.environ["DISPLAY"] = name
        try:
            accessible_window(screen, e2e.Install(root, program, lang_dir))
        except Exception as error:  # report, and keep the files for a look
            check("the scenario ran to its end", False, repr(error))
    finally:
        server.terminate()
        server.wait()
    return e2e.summary(root)


if __name__ == "__main__":
    sys.exit(main())
