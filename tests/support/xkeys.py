"""Keys and clicks on an X display, typed with xdotool as a user types them (the suites that
drive the program on X11: tests/orca, tests/gnome)."""

import subprocess
import time

# Qt hands each key to the screen reader first and waits up to 100 ms for its answer; a
# chord typed at machine speed can then come in the wrong order. The modifier is held down
# for this long before and after the key.
CHORD_PAUSE = 0.3


def press(keys):
    """Types `keys` (xdotool's names; "ctrl+Right" is a chord) on the display."""
    *modifiers, key = keys.split("+")
    for modifier in modifiers:
        subprocess.run(["xdotool", "keydown", modifier], check=True)
    if modifiers:
        time.sleep(CHORD_PAUSE)
    subprocess.run(["xdotool", "key", key], check=True)
    if modifiers:
        time.sleep(CHORD_PAUSE)
    for modifier in reversed(modifiers):
        subprocess.run(["xdotool", "keyup", modifier], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)


def double_click(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=True)
