"""The real program on a real Wayland compositor, driven as a user drives it.

run.sh starts a headless sway of its own and this suite under a session bus with the
accessibility bus. Keys come from wtype, clicks from sway's seat with a virtual pointer
(virtualpointer.py), windows as the compositor shows them from `swaymsg -t get_tree`,
pictures from grim, and the texts the program shows through AT-SPI (tests/atspi), which
on Wayland reaches the program over D-Bus as it does on X11.
"""

import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Under the sanitizers the program is many times slower: every wait is for a condition,
# with a deadline far beyond what it needs; the AT-SPI helpers wait as long.
DEADLINE = float(os.environ.get("SKELVANE_WAYLAND_DEADLINE", "120"))
os.environ["SKELVANE_ATSPI_DEADLINE"] = str(DEADLINE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "atspi"))

import screenreader  # noqa: E402  (sets ScreenReaderEnabled on the session's bus)
# The tests read the program's texts, and what the mat shows, through these.
from screenreader import (VERSION, analysis_shown, cast_shown, find,  # noqa: E402,F401
                          find_labelled, mat_state, showing_objects, text_of, wait_for)

TWIPS_PER_PIXEL = 15


def pixels(twips):
    """A size in twips, (width, height), in pixels."""
    return tuple(round(t / TWIPS_PER_PIXEL) for t in twips)


# --- the compositor ------------------------------------------------------------------------

def swaymsg(*arguments):
    return subprocess.run(["swaymsg", *arguments], check=True, capture_output=True,
                          text=True).stdout


def seat_capabilities():
    return json.loads(swaymsg("-t", "get_seats"))[0]["capabilities"]


def windows_of(pid):
    """The program's windows as sway shows them: title, rectangles, border and focus."""
    found = []

    def walk(node):
        if node.get("pid") == pid:
            found.append(node)
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child)
    walk(json.loads(swaymsg("-t", "get_tree")))
    return found


def wait_until(condition, what, state):
    """wait_for, whose failure tells `state()` as it is at the deadline."""
    try:
        return wait_for(condition, what)
    except AssertionError as error:
        raise AssertionError(f"{error}; {state()}") from None


def described(windows):
    """Windows as a failure message shows them."""
    return [{key: w[key] for key in ("id", "name", "border", "rect", "window_rect", "deco_rect",
                                     "focused")} for w in windows]


# --- the user's hands ----------------------------------------------------------------------

class Seat:
    """A keyboard and a pointer on sway's seat for the whole run, as a user's stay plugged in.

    The headless seat starts without devices, and a key typed while the first keyboard
    appears is lost; every wtype brings a keyboard of its own for its keys, this one keeps
    the seat's keyboard there in between. Both are stopped by their process ids."""

    KEYBOARD, POINTER = 1, 2

    def __init__(self):
        self.processes = []
        self.processes.append(subprocess.Popen(["wtype", "-s", "86400000"]))
        pointer = [sys.executable, os.path.join(HERE, "virtualpointer.py")]
        self.processes.append(subprocess.Popen(pointer, stdout=subprocess.DEVNULL))
        wait_for(self._ready, "a keyboard and a pointer on the seat")

    def _ready(self):
        for process in self.processes:
            if process.poll() is not None:
                raise AssertionError(f"{process.args[0]} ended ({process.returncode})")
        return seat_capabilities() == self.KEYBOARD | self.POINTER

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
            process.wait()


def key(name, *modifiers):
    """Presses a key, with modifiers held: key("F5"), key("x", "ctrl")."""
    command = ["wtype"]
    for modifier in modifiers:
        command += ["-M", modifier]
    command += ["-k", name]
    for modifier in modifiers:
        command += ["-m", modifier]
    subprocess.run(command, check=True)


def type_text(text):
    subprocess.run(["wtype", text], check=True)


def park_pointer():
    """Out of the way of the windows, which sway centres, and of screenshots of them."""
    swaymsg("seat", "seat0", "cursor", "set", "1279", "1023")


def click(x, y):
    swaymsg("seat", "seat0", "cursor", "set", str(x), str(y))
    swaymsg("seat", "seat0", "cursor", "press", "button1")
    swaymsg("seat", "seat0", "cursor", "release", "button1")


def colours(rect):
    """The distinct colours of a region of the screen, as grim takes it (pointer parked)."""
    geometry = f"{rect['x']},{rect['y']} {rect['width']}x{rect['height']}"
    picture = subprocess.run(["grim", "-t", "ppm", "-g", geometry, "-"], check=True,
                             capture_output=True).stdout
    # A binary PPM: "P6", width, height, maximum, each after white space, then RGB bytes.
    fields = picture.split(maxsplit=4)
    assert fields[0] == b"P6", fields[:4]
    width, height = int(fields[1]), int(fields[2])
    data = fields[4]
    assert len(data) == width * height * 3, (len(data), width, height)
    return {data[i:i + 3] for i in range(0, len(data), 3)}


# --- the program ---------------------------------------------------------------------------

class Program(screenreader.SessionProgram):
    """The built program (SKELVANE_PROGRAM) on sway through Qt's Wayland platform."""

    def __init__(self):
        env = dict(os.environ, QT_QPA_PLATFORM="wayland",
                   XDG_RUNTIME_DIR=os.environ["SKELVANE_PROGRAM_RUNTIME"])
        env.pop("DISPLAY", None)
        super().__init__(env)

    def sway_windows(self):
        return windows_of(self.process.pid)

    def sway_window(self, condition, what):
        """The program's window in sway's tree that meets `condition`, once there is one."""
        def shown():
            self.check_running()
            return next((w for w in self.sway_windows() if condition(w)), None)
        return wait_until(shown, what, lambda: f"sway shows {described(self.sway_windows())}")

    def focused(self, title):
        """The window of that title once sway has given it the focus, the keys' target."""
        return self.sway_window(lambda w: w["name"] == title and w["focused"],
                                f"the window {title!r} focused")
