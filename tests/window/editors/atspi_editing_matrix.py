#!/usr/bin/python3
# What a screen reader gets of the day-of-week editing matrix through AT-SPI: the configurator runs
# beside the sample wristapp on its own X server and session bus (see CMakeLists.txt), the Common
# tab is opened through its accessible action, the matrix takes the focus, and keys move its
# cursor. Exits 77 (skipped) when pyatspi or the AT-SPI registry is missing.
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("pyatspi is missing (python3-pyatspi)")
    sys.exit(77)

try:
    pyatspi.Registry.getDesktop(0).childCount
except Exception as error:
    print("no AT-SPI registry on this session bus:", error)
    sys.exit(77)

configurator, make_sample = sys.argv[1], sys.argv[2]
folder = tempfile.mkdtemp()
program = os.path.join(folder, os.path.basename(configurator))
shutil.copy(configurator, program)
# A wristapp beside it, so that it starts without a box.
subprocess.run([make_sample, folder], check=True, stdout=subprocess.DEVNULL)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
app = subprocess.Popen([program], cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def find(node, wanted, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if wanted(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), wanted, depth + 1)
            if found:
                return found
    except Exception:
        # An object can go away while it is walked; the next look finds the tree as it is.
        return None
    return None


def wait_for(wanted, what, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        found = find(pyatspi.Registry.getDesktop(0), wanted)
        if found:
            return found
        time.sleep(0.3)
    raise SystemExit("not found through AT-SPI: " + what)


def read_after(matrix, keys, expected, timeout=5):
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True)
    end = time.time() + timeout
    while time.time() < end:
        if matrix.description == expected:
            return
        time.sleep(0.1)
    raise SystemExit("after %s the matrix reads %r, not %r" % (" ".join(keys), matrix.description, expected))


try:
    tab = wait_for(lambda n: n.getRoleName() == "page tab" and n.name == "Common Setting", "the Common Setting tab")
    tab.queryAction().doAction(0)
    matrix = wait_for(lambda n: n.name == "Day-of-week editor", "the day-of-week editing matrix")
    # Without a window manager the keyboard goes to the window under the pointer.
    extents = matrix.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width + 20), str(extents.y - 20)], check=True)
    matrix.queryComponent().grabFocus()
    time.sleep(0.5)
    first = matrix.description
    if not first.startswith("row 1, column 1, "):
        raise SystemExit("at the start the matrix reads %r" % first)
    # The sample's day patterns are not known here: the dot's state is read back after Space
    # toggles it, which must flip it.
    subprocess.run(["xdotool", "key", "Right", "Right", "Down"], check=True)
    end = time.time() + 5
    while time.time() < end and not matrix.description.startswith("row 2, column 3, "):
        time.sleep(0.1)
    moved = matrix.description
    if not moved.startswith("row 2, column 3, "):
        raise SystemExit("after Right Right Down the matrix reads %r" % moved)
    # As a number, the cell along the rows: twelve of the first row, then the third.
    cell = matrix.queryValue().currentValue
    if cell != 15:
        raise SystemExit("the matrix's value is %r, not cell 15" % cell)
    flipped = "row 2, column 3, " + ("unlit" if moved.endswith(", lit") else "lit")
    read_after(matrix, ["space"], flipped)
    print("AT-SPI reads:", first, "|", moved, "(cell %d) |" % cell, flipped)
finally:
    app.kill()
    app.wait()
    shutil.rmtree(folder, ignore_errors=True)
