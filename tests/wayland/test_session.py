"""A user's session on Wayland: the splash ended by Space, a subject typed, CAST and ANALYSIS
by their keys, the information windows opened by F1 to F4 and closed as a user closes them,
and Ctrl+X answered No, then Yes. Windows are read as sway shows them, texts through AT-SPI."""

import unittest

from session import (VERSION, Program, Seat, analysis_shown, cast_shown, click, colours,
                     described, find_labelled, key, mat_state, park_pointer, pixels,
                     showing_objects, text_of, type_text, wait_for, wait_until)

# Capitals, blanks and runes: the subject box takes all three from the keyboard.
SUBJECT = "NEW JOB ᚠᚢ"

# CAST and ANALYSIS, each by its function key and by its Alt key. Each undoes what the one
# before showed, so each is seen to work: a cast empties the message line and the reading
# and shows the odds, an analysis fills them.
COMMANDS = [(("F5",), "cast"), (("F6",), "analysis"),
            (("c", "alt"), "cast"), (("a", "alt"), "analysis")]

# The windows F1 to F4 open: their name on the accessibility bus, the title sway shows (a
# frameless window shows none itself, but window lists show it), the client area in
# twips (Size in info/*.h), whether they have a title bar (no Qt::FramelessWindowHint in
# their Frame), and how a user closes them: Return on the button that has the focus, or a
# click on the window.
INFORMATION_WINDOWS = [
    ("F1", "Runes Help", "Runes Help", (6660, 6345), True, "Return"),
    ("F2", "About Skelvane", "About Skelvane", (4620, 3405), False, "click"),
    ("F3", "Information", "Information", (8640, 6870), True, "Return"),
    ("F4", "Futhark chart", "Futhark chart", (5415, 3540), False, "click"),
]
SPLASH_SIZE = (6780, 6750)  # shell/starform6.h, frameless
MAT_SIZE = (7830, 6480)  # shell/runcstfrm.h, under the menu bar


def setUpModule():
    global seat
    seat = Seat()


def tearDownModule():
    seat.stop()


def client_area(window):
    """The window's own surface on the screen, without what sway draws around it."""
    inner = window["window_rect"]
    return dict(x=window["rect"]["x"] + inner["x"], y=window["rect"]["y"] + inner["y"],
                width=inner["width"], height=inner["height"])


class Session(unittest.TestCase):

    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.stop)
        self.open_mat()

    def check_window(self, window, title, title_bar, size, what=None):
        """Sway shows the window with that title, decoration and client size (or a size that
        `size` accepts), painted. The decoration is agreed on after the window first shows:
        the check waits for it."""
        fits = size if callable(size) else lambda shown: shown == size

        def as_expected(w):
            shown = (w["window_rect"]["width"], w["window_rect"]["height"])
            if title_bar:
                decorated = w["border"] == "normal" and w["deco_rect"]["height"] > 0
            else:
                # Client-side decoration, which Qt leaves out: nothing around the client area.
                decorated = (w["border"] == "csd" and w["deco_rect"]["height"] == 0
                             and (w["rect"]["width"], w["rect"]["height"]) == shown)
            return w["id"] == window["id"] and w["name"] == title and fits(shown) and decorated

        window = self.program.sway_window(
            as_expected, f"{title!r}: {what or size}, "
                         + ("with a title bar" if title_bar else "without decoration"))
        park_pointer()
        self.assertGreater(len(colours(client_area(window))), 1, f"{title} is not painted")
        return window

    def open_mat(self):
        """The splash, frameless and focused, gives way to the casting mat on Space."""
        splash = self.program.sway_window(lambda w: w["focused"], "the splash focused")
        self.check_window(splash, "Skelvane", False, pixels(SPLASH_SIZE))
        self.program.window(f"Skelvane {VERSION}")
        key("space")
        main = self.program.sway_window(lambda w: w["id"] != splash["id"] and w["focused"],
                                        "the main window focused")
        # The mat's width; its height and the menu bar's above it.
        mat = pixels(MAT_SIZE)
        self.check_window(main, "Skelvane", True,
                          lambda shown: shown[0] == mat[0] and shown[1] > mat[1],
                          f"{mat[0]} wide, more than {mat[1]} high")
        self.program.wait_gone(f"Skelvane {VERSION}")
        self.assertEqual(len(self.program.sway_windows()), 1,
                         described(self.program.sway_windows()))
        self.main_id = main["id"]
        self.window = self.program.window("Skelvane")

    def focused_main(self):
        return self.program.sway_window(lambda w: w["id"] == self.main_id and w["focused"],
                                        "the main window focused again")

    def ask_to_quit(self):
        key("x", "ctrl")
        self.program.sway_window(
            lambda w: w["name"] == "Exit Skelvane" and w["focused"] and w["border"] == "normal",
            "the question focused, with a title bar")
        dialog = self.program.window("Exit Skelvane")
        names = [(o.getRoleName(), o.name) for o in showing_objects(dialog)]
        for expected in [("label", "Are You Sure ?"), ("push button", "Yes"),
                         ("push button", "No")]:
            self.assertIn(expected, names)

    def quit(self):
        """Ctrl+X and Yes end the program: status 0, nothing written."""
        self.ask_to_quit()
        key("y")
        self.program.check_ended_quietly()

    def test_subject_cast_analysis_and_quit(self):
        subject = find_labelled(self.window, "text", "SUBJECT :")
        type_text(SUBJECT)
        wait_for(lambda: text_of(subject) == SUBJECT, f"{SUBJECT!r} in the subject box")

        for keys, command in COMMANDS:
            key(*keys)
            shown = cast_shown if command == "cast" else analysis_shown
            wait_until(lambda: shown(self.window),
                       f"the {command} by {'+'.join(reversed(keys))} shown",
                       lambda: mat_state(self.window))

        # No, the default button, keeps the program.
        self.ask_to_quit()
        key("Return")
        self.focused_main()
        self.program.wait_gone("Exit Skelvane")
        self.program.check_running()
        self.quit()

    def test_information_windows_open_and_close(self):
        for shortcut, name, title, twips, title_bar, closer in INFORMATION_WINDOWS:
            key(shortcut)
            window = self.program.sway_window(lambda w: w["id"] != self.main_id and w["focused"],
                                              f"{name} focused after {shortcut}")
            self.program.window(name)
            self.check_window(window, title, title_bar, pixels(twips))
            if closer == "Return":
                key("Return")
            else:
                area = client_area(window)
                click(area["x"] + area["width"] // 2, area["y"] + area["height"] // 2)
            self.program.wait_gone(name)
            self.focused_main()
            self.assertEqual(len(self.program.sway_windows()), 1,
                             described(self.program.sway_windows()))
        self.quit()


if __name__ == "__main__":
    unittest.main()
