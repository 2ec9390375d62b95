"""A GNOME user's session: the program on mutter, GNOME's compositor, with XWayland. Offered
both Wayland and X11, as a GNOME session offers them, the program takes X11: its windows are
on the X display, where mutter manages them, xdotool types the keys and wmctrl asks mutter to
close a window as the task bar or a title-bar button does. The texts are read through AT-SPI.

The splash ended by Space, a subject typed, CAST and ANALYSIS by F5 and F6, the information
windows opened by F1 to F4 and closed by their own keys or by the window manager, and the exit
question closed by the window manager (No), then answered Yes: status 0, nothing written."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "atspi"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))

import screenreader  # noqa: E402  (sets ScreenReaderEnabled on the session's bus)
from screenreader import (VERSION, analysis_shown, cast_shown, find_labelled,  # noqa: E402
                          mat_state, subject_icons, text_of, wait_for)
from xkeys import press, type_text  # noqa: E402

SUBJECT = "NEW JOB"
# Closed by mutter, as its task bar or a title-bar button closes a window.
WINDOW_MANAGER = "the window manager"

# The windows F1 to F4 open, by the title the window list shows, which is their name on the
# accessibility bus too, and each way they are closed: their own key, or the window manager.
# Help turns the icon bar on, and off however it closes; the chart gives the focus back to
# the mat however it closes.
INFORMATION_WINDOWS = [
    ("F1", "Runes Help", "Return"),
    ("F1", "Runes Help", WINDOW_MANAGER),
    ("F2", "About Skelvane", "Escape"),
    ("F2", "About Skelvane", WINDOW_MANAGER),
    ("F3", "Information", "Return"),
    ("F4", "Futhark chart", "Escape"),
    ("F4", "Futhark chart", WINDOW_MANAGER),
]


def x_windows():
    """The windows mutter manages on the X display, (id, title): what GNOME's window list
    shows. The display is the suite's own, so they are the program's."""
    listed = subprocess.run(["wmctrl", "-l"], check=True, capture_output=True, text=True).stdout
    windows = []
    for line in listed.splitlines():
        fields = line.split(None, 3)
        windows.append((fields[0], fields[3] if len(fields) > 3 else ""))
    return windows


def active_title():
    """The title of the window mutter has made active on the X display, or None."""
    active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                            capture_output=True, text=True)
    return active.stdout.strip() if active.returncode == 0 else None


def close_by_window_manager(title):
    """Asks mutter to close the window of that title (wmctrl: _NET_CLOSE_WINDOW, as a task bar
    asks)."""
    ids = [window for window, shown in x_windows() if shown == title]
    assert len(ids) == 1, f"{title!r}: {x_windows()}"
    subprocess.run(["wmctrl", "-i", "-c", ids[0]], check=True)


class Program(screenreader.SessionProgram):
    """The built program (SKELVANE_PROGRAM) as GNOME starts it: Qt's platform left to the
    program, GNOME named as the desktop."""

    def __init__(self):
        env = dict(os.environ, XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE="wayland",
                   XDG_RUNTIME_DIR=os.environ["SKELVANE_PROGRAM_RUNTIME"])
        env.pop("QT_QPA_PLATFORM", None)
        super().__init__(env)

    def active(self, title):
        """Waits until mutter has made the window of that title active: the keys' target."""
        def made_active():
            self.check_running()
            return active_title() == title
        wait_for(made_active, f"{title!r} active on the X display (now {active_title()!r})")


class GnomeSession(unittest.TestCase):

    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.stop)
        # The splash, on X11 under mutter and active, gives way to the casting mat on Space.
        self.program.window(f"Skelvane {VERSION}")
        self.program.active("Skelvane")
        press("space")
        self.program.wait_gone(f"Skelvane {VERSION}")
        self.window = self.program.window("Skelvane")
        self.program.active("Skelvane")
        self.assert_only_the_mat()

    def assert_only_the_mat(self):
        self.assertEqual([title for _, title in x_windows()], ["Skelvane"])

    def quit(self):
        """Ctrl+X and Yes end the program: status 0, nothing written."""
        press("ctrl+x")
        self.program.active("Exit Skelvane")
        press("y")
        self.program.check_ended_quietly()

    def test_subject_cast_analysis_and_quit(self):
        subject = find_labelled(self.window, "text", "SUBJECT :")
        type_text(SUBJECT)
        wait_for(lambda: text_of(subject) == SUBJECT, f"{SUBJECT!r} in the subject box")
        for key, shown in (("F5", cast_shown), ("F6", analysis_shown)):
            press(key)
            try:
                wait_for(lambda: shown(self.window), f"{key}: {shown.__name__}")
            except AssertionError as error:
                raise AssertionError(f"{error}; {mat_state(self.window)}") from None

        # The exit question closed by the window manager answers No: nothing is lost.
        press("ctrl+x")
        self.program.active("Exit Skelvane")
        close_by_window_manager("Exit Skelvane")
        self.program.wait_gone("Exit Skelvane")
        self.program.active("Skelvane")
        self.assertTrue(analysis_shown(self.window), mat_state(self.window))
        self.quit()

    def test_information_windows_open_and_close(self):
        for shortcut, title, closer in INFORMATION_WINDOWS:
            with self.subTest(window=title, closed_by=closer):
                press(shortcut)
                self.program.active(title)
                self.program.window(title)
                if shortcut == "F1":
                    wait_for(lambda: len(subject_icons(self.window)) == 11, "the icon bar on")
                if closer == WINDOW_MANAGER:
                    close_by_window_manager(title)
                else:
                    press(closer)
                self.program.wait_gone(title)
                self.program.active("Skelvane")
                wait_for(lambda: not subject_icons(self.window), "the icon bar off")
                self.assert_only_the_mat()
        self.quit()


if __name__ == "__main__":
    unittest.main()
