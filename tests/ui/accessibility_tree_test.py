#!/usr/bin/python3
"""The real program as a screen reader finds it, through AT-SPI under a bare X
server: the main window is "Bíblia Lumeira…", every button, box, entry, list
and table it shows has a name, and the reading pane's text (its Text
interface) holds Psalm 1's first verse. Prints how many controls of each role
the tree holds.

Usage: accessibility_tree_test.py PROGRAM APPDIR
Skipped (77) without xvfb-run, dbus-run-session, the AT-SPI bus launcher or
Debian's python3-pyatspi.
"""

import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
# The King James edition, which the build imports.
FIRST_VERSE = "Blessed is the man that walketh not in the counsel of the ungodly"
# The roles of what a reader operates or reads; each needs a name.
NAMED_ROLES = ("push button", "toggle button", "check box", "radio button", "combo box", "text",
               "entry", "list", "table", "tree", "tree table", "password text", "spin button")


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def launcher():
    return next((path for path in LAUNCHERS if os.access(path, os.X_OK)), None)


def outer(program, template):
    for tool in ("xvfb-run", "dbus-run-session"):
        if shutil.which(tool) is None:
            skip(tool + " is not installed")
    if launcher() is None:
        skip("the AT-SPI bus launcher (Debian at-spi2-core) is not installed")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is not installed")
    with tempfile.TemporaryDirectory() as work:
        appdir = os.path.join(work, "appdir")
        shutil.copytree(template, appdir, symlinks=True)
        with open(os.path.join(appdir, "langb.txt"), "w", newline="") as choice:
            choice.write("2\r\n")
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        command = ["xvfb-run", "-a", "-s", "-screen 0 1400x900x24", "dbus-run-session", "--",
                   sys.executable, os.path.abspath(__file__), "--inside", program, appdir]
        return subprocess.run(command, env=env, timeout=150).returncode


def wait_for(find, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.5)
    raise SystemExit("FAIL: " + what)


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        if child is not None:
            yield from walk(child, depth + 1)


def inside(program, appdir):
    import pyatspi

    bus = subprocess.Popen([launcher(), "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    time.sleep(1)
    window_process = subprocess.Popen([program, "--appdir", appdir], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    try:
        def main_window():
            # Asked again each time: the desktop's list of applications is
            # not updated in place.
            for application in pyatspi.Registry.getDesktop(0):
                if application is None or application.name != "lumeira":
                    continue
                for frame in application:
                    if frame is not None and "Bíblia Lumeira" in (frame.name or ""):
                        return frame
            return None

        frame = wait_for(main_window, 60, "no main window named Bíblia Lumeira in the tree")
        # The window is the reader's once the pane holds the passage.
        def reading_pane():
            for node in walk(frame):
                if node.getRoleName() != "text":
                    continue
                try:
                    text = node.queryText()
                except NotImplementedError:
                    continue
                if FIRST_VERSE in text.getText(0, -1):
                    return node
            return None

        pane = wait_for(reading_pane, 30, "no text in the tree holds Psalm 1:1")
        print("main window:", frame.name)
        print("reading pane:", pane.name, "/", pane.description)

        roles = collections.Counter()
        unnamed = []
        for node in walk(frame):
            role = node.getRoleName()
            states = node.getState()
            if not states.contains(pyatspi.STATE_SHOWING):
                continue
            roles[role] += 1
            if role in NAMED_ROLES and not (node.name or "").strip():
                unnamed.append(role)
        print("roles shown:", ", ".join("%s %d" % item for item in sorted(roles.items())))
        if unnamed:
            print("FAIL: unnamed controls:", collections.Counter(unnamed))
            return 1
        if not frame.name.startswith("Bíblia Lumeira"):
            print("FAIL: the main window is named", frame.name)
            return 1
        print("every control shown has a name")
        return 0
    finally:
        window_process.terminate()
        try:
            window_process.wait(10)
        except subprocess.TimeoutExpired:
            window_process.kill()
        bus.terminate()


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2], sys.argv[3]))
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1], sys.argv[2]))
