"""The Windows program, skelvane.exe as cross-built and installed, run under Wine on the
suite's virtual X display with openbox, and driven as a user drives it: keys typed by
xdotool, windows found by their titles, what the windows show read from the screen's pixels
(Wine offers no accessibility bus to read the texts through).

The splash appears and ends (the space bar, or its own timer where it never has the focus);
the casting mat appears; a subject typed shows in the subject box; F5 casts (the odds and the
stones shown), F6 analyses (the message line and the blackboard's readings shown, the subject
box emptied); Ctrl+1 names the left stone on the title line, with no window of its own; F1 to
F4 open Help (which lifts the icon bar's cover while it is open), About, Runes and Runemal and
the Futhark chart, each closed by its own key; Ctrl+X asks whether to exit, and Yes ends the
program with status 0, having written nothing but Qt's one complaint about Wine per window.

Before that, the Linux program (SKELVANE_LINUX_PROGRAM) is driven the same way up to the
analysis on the same display: the two main windows must be of one width and each show the
whole casting mat under its menu bar, the mats mostly the same pixels, and the same colours
wherever the cast and the texts cannot reach."""

import os
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))

from screen import (Image, focused_window, frame, geometry, titled,  # noqa: E402
                    visible_windows, wait_for, window_image)
from xkeys import press, type_text  # noqa: E402

SUBJECT = "NEW JOB"
SHOTS = os.environ["SKELVANE_WINDOWS_SHOTS"]
WORK = os.environ["SKELVANE_WINDOWS_WORK"]

# Qt's Windows platform asks Windows to scale each window's frame, which Wine does not
# implement, and Qt says so once per window: Wine's doing, nothing the program can help.
WINE_COMPLAINT = "EnableNonClientDpiScaling() failed"

# The colours of controls/palette.h that the samples below are held to.
BLACK = (0, 0, 0)
GREEN = (0, 128, 0)
MAROON = (128, 0, 0)
OLIVE = (128, 128, 0)
SILVER = (192, 192, 192)
PALE_GREY = (224, 224, 224)


def pixels(left, top, width, height):
    """A place of the main window's table, in twips, as pixels at 96 dpi (x, y, w, h): the
    program's own rounding (controls/twips.h)."""
    def rounded(twips):
        return int(twips / 15 + 0.5) if twips >= 0 else -int(-twips / 15 + 0.5)
    return rounded(left), rounded(top), rounded(width), rounded(height)


def inside(place, margin=3):
    """The place without its edge, where a control's frame or border is drawn."""
    x, y, width, height = place
    return x + margin, y + margin, width - 2 * margin, height - 2 * margin


# The casting mat (shell/runcstfrm.h MatSize): the main window is the mat under its menu bar.
MAT_WIDTH, MAT_HEIGHT = pixels(0, 0, 7830, 6480)[2:]
# The places read on the mat, from its table (shell/runcstfrmtable.cpp).
TITLE_LINE = inside(pixels(1155, 120, 3255, 255))          # Label1
MESSAGE_LINE = inside(pixels(756, 3096, 6276, 228))        # Label4
ODDS = inside(pixels(5610, 5940, 1530, 255))               # Label3
SUBJECT_BOX = inside(pixels(2520, 4032, 2964, 270))        # Text10
READINGS = [("CURRENTLY", inside(pixels(1836, 4880, 5316, 288))),          # Text5
            ("THE RUNES SUGGEST", inside(pixels(2700, 5184, 4440, 288))),  # Text7
            ("IN THE FUTURE", inside(pixels(2160, 5508, 4992, 288)))]      # Text9
# Within the dotted edge (Shape6) and above the message line: where the stones lie.
STONES = (52, 54, 420, 148)
# The icon bar (Shape9), under its cover (Shape10) while the bar is off.
ICON_BAR = inside(pixels(0, 0, 490, 6435))

# Ink (Image.ink) that tells a text from an empty box: a line of capitals in the mat's bold
# face leaves hundreds of pixels, the subject box's caret a dozen.
TEXT_INK = 60
EMPTY_INK = 30
# The icons of the bar (Image31 to Image40) are this many pixels high; two of them draw more
# than this over the bar's green.
ICON_HEIGHT = pixels(0, 0, 0, 480)[3]
ICONS_INK = 200
# Pixels a change of the title line's text changes at the least.
TITLE_CHANGE = 40

# Points of the mat that no cast, reading or text reaches, with the colour the table gives
# them there: the bands, the mat, its border, the frames and the blackboard's ground.
SAMPLES = [
    ("the green band at the top (Shape1)", (40, 20), GREEN),
    ("the green band at the top, between the title line and the buttons", (310, 15), GREEN),
    ("the cover of the icon bar (Shape10)", (15, 200), GREEN),
    ("the green band at the right (Shape11)", (505, 200), GREEN),
    ("the green band of the subject (Shape7)", (90, 280), GREEN),
    ("the green strip at the bottom (Shape13)", (250, 429), GREEN),
    ("the border of the mat, left (Shape8)", (39, 140), OLIVE),
    ("the border of the mat, right (Shape8)", (482, 60), OLIVE),
    ("the mat, left of the stones", (60, 140), MAROON),
    ("the mat, under the message line", (60, 228), MAROON),
    ("the mat, right of its border", (485, 60), MAROON),
    ("the mat, left of the blackboard", (35, 360), MAROON),
    ("the mat, below the blackboard", (250, 422), MAROON),
    ("the grey frame of CAST (Shape3)", (399, 275), SILVER),
    ("the blackboard (Shape2), left", (45, 395), BLACK),
    ("the blackboard's opening line, right (Text2)", (470, 312), BLACK),
]

# Of the two casting mats after the analysis, the share of pixels that must be the same: the
# texts' rendering, the buttons' style, and the cast itself may differ.
SAME_SHARE = 0.80

# F1 to F4: the window each opens, by its title, and the key that closes it.
INFORMATION_WINDOWS = [
    ("F1", "Runes Help", "Return"),
    ("F2", "About Skelvane", "Escape"),
    ("F3", "Information", "Return"),
    ("F4", "Futhark chart", "Escape"),
]


def mat_top(window):
    """The first row of the main window's picture that is the mat's, or None while none is:
    the mat's first row is the bands' green at both ends (Shape1, Shape11), which the menu
    bar above it never is."""
    for y in range(window.height):
        if window.pixel(40, y) == GREEN and window.pixel(505, y) == GREEN:
            return y
    return None


def mat_of(window):
    """The casting mat as the main window's picture shows it: what lies under the menu bar,
    the mat's size at the most (less, where the window cuts it off)."""
    top = mat_top(window)
    if top is None:
        return None
    return window.crop(0, top, MAT_WIDTH, min(MAT_HEIGHT, window.height - top))


def note(text):
    print(text, flush=True)


class Program:
    """A program started afresh on the display, its output kept in a file of the work folder,
    every run bounded by `timeout`."""

    def __init__(self, name, command, env):
        self.name = name
        self.label = f"the {name.capitalize()} program"
        self.log_path = os.path.join(WORK, name + ".log")
        self.log = open(self.log_path, "w+")
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def check_running(self):
        code = self.process.poll()
        if code is not None:
            raise AssertionError(f"{self.label} ended by itself ({code}):\n{self.output()}")

    def wait_ended(self):
        wait_for(lambda: self.process.poll() is not None, f"the end of {self.label}")
        return self.process.returncode

    def stop(self):
        """Ends the program if it still runs (a failed test); its timeout passes the signal on
        to the program, and Wine's processes end with their prefix's server (run.sh)."""
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def elapsed(self):
        return f"{time.monotonic() - self.started:5.1f} s"


def linux_program():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb",
               XDG_RUNTIME_DIR=os.environ["SKELVANE_LINUX_RUNTIME"])
    return Program("linux",
                   ["timeout", "-k", "10", "300", os.environ["SKELVANE_LINUX_PROGRAM"]], env)


def windows_program():
    """skelvane.exe under Wine, in the suite's own prefix, started by scripts/wine-env.sh's
    wine_run, which bounds it."""
    script = 'source "$1" "$2" && wine_run 450 "$3"'
    return Program("windows",
                   ["bash", "-c", script, "wine-run", os.environ["SKELVANE_WINE_ENV"],
                    os.environ["WINEPREFIX"], os.environ["SKELVANE_WINDOWS_PROGRAM"]],
                   dict(os.environ))


class Session:
    """One program driven on the display by keys, what it shows read from its windows'
    pixels."""

    def __init__(self, test, program):
        self.test = test
        self.program = program
        self.main = None
        self.top = None  # the mat's first row in the main window

    def step(self, text):
        note(f"[{self.program.elapsed()}] {self.program.label}: {text}")

    def wait(self, condition, what, seen=None):
        return wait_for(condition, f"{self.program.label}: {what}", self.program.check_running,
                        seen)

    def mat(self):
        """The casting mat as shown now, under the menu bar as first found (a window over
        the main window may hide the mat's first row)."""
        window = self.wait(lambda: window_image(self.main), "the main window shown")
        return window.crop(0, self.top, MAT_WIDTH, min(MAT_HEIGHT, window.height - self.top))

    def window(self, title):
        return self.wait(lambda: (titled(title) or [None])[0], f"the window {title!r}",
                         lambda: f"shown: {visible_windows()}")

    def wait_gone(self, window, title):
        self.wait(lambda: window not in titled(title), f"the window {title!r} gone")

    def wait_focused(self, window, title):
        self.wait(lambda: focused_window() == window, f"{title!r} given the keyboard focus",
                  lambda: f"the focus is on {focused_window()}; shown: {visible_windows()}")

    def assert_only_the_mat(self, when):
        shown = visible_windows()
        self.test.assertEqual(shown, [(self.main, "Skelvane")],
                              f"{self.program.label}, {when}: the windows shown")

    def open_main_window(self):
        """The splash, then the casting mat, focused and painted."""
        # The first window the program shows must be the splash: one of another title (Qt's
        # message box when it cannot start, a crash report) fails at once, with its picture.
        first, title = self.wait(lambda: (visible_windows() or [None])[0],
                                 "the first window shown")
        if title != "Skelvane":
            shown = window_image(first)
            if shown is not None:
                path = os.path.join(SHOTS, f"{self.program.name}-start.png")
                shown.save_png(path)
                note(f"screenshot: {path}")
            self.test.fail(f"{self.program.label}: the first window shown is {title!r}, "
                           f"not the splash\n{self.program.output()}")
        splash = first
        self.step(f"the splash is shown, {geometry(splash)}")
        # The space bar presses the splash's hidden button while the splash has the focus;
        # a splash that never gets the focus ends by its timer all the same.
        focused = self.wait(lambda: ("focus" if focused_window() == splash
                                     else "gone" if splash not in titled("Skelvane") else None),
                            "the splash given the focus, or gone")
        if focused == "focus":
            press("space")
        self.wait_gone(splash, "Skelvane")
        self.step("the splash has ended" + (" (Space pressed while it had the focus)"
                                            if focused == "focus" else
                                            " by its timer: it never had the focus"))
        self.main = self.wait(lambda: next((w for w in titled("Skelvane") if w != splash), None),
                              "the main window")
        self.wait_focused(self.main, "Skelvane")
        painted = SAMPLES[:4]

        def shown_mat():
            window = window_image(self.main)
            return window and mat_of(window)

        def mat_painted():
            mat = shown_mat()
            return mat and all(mat.pixel(*point) == colour for _, point, colour in painted)
        self.wait(mat_painted, "the casting mat painted",
                  lambda: "; ".join(f"{what}: {shown_mat().pixel(*point)}, not {colour}"
                                    for what, point, colour in painted) if shown_mat()
                  else "no mat in the main window")
        self.top = mat_top(window_image(self.main))
        self.step(f"the main window is shown and focused, {geometry(self.main)}")
        self.assert_only_the_mat("after the splash")

    def region(self, place):
        return self.mat().crop(*place)

    def wait_ink(self, place, ground, enough, what):
        """Waits until the ink over `ground` at `place` of the mat passes the test `enough`."""
        self.wait(lambda: enough(self.region(place).ink(ground)), what,
                  lambda: f"ink there: {self.region(place).ink(ground)} pixels")

    def type_subject(self):
        self.test.assertLessEqual(self.region(SUBJECT_BOX).ink(PALE_GREY), EMPTY_INK,
                                  "the subject box is empty at the start")
        type_text(SUBJECT)
        self.wait_ink(SUBJECT_BOX, PALE_GREY, lambda ink: ink >= TEXT_INK,
                      f"{SUBJECT!r} shown in the subject box")
        self.step("the subject is typed")

    def cast(self):
        before = self.region(STONES)
        self.test.assertEqual(self.region(ODDS).ink(BLACK), 0, "no odds before the cast")
        press("F5")
        self.wait_ink(ODDS, BLACK, lambda ink: ink >= TEXT_INK, "F5: the odds shown")
        self.wait(lambda: self.region(STONES).differing(before) > 500,
                  "F5: the stones cast (the mat's middle changed)",
                  lambda: f"{self.region(STONES).differing(before)} pixels changed")
        # The cast empties the blackboard (the welcome the program starts with) and leaves
        # the subject alone.

        def blackboard_empty():
            mat = self.mat()
            return all(mat.crop(*place).ink(BLACK) == 0 for _, place in READINGS)
        self.wait(blackboard_empty, "F5: the blackboard's readings emptied",
                  lambda: ", ".join(f"{heading}: ink {self.region(place).ink(BLACK)}"
                                    for heading, place in READINGS))
        self.test.assertGreaterEqual(self.region(SUBJECT_BOX).ink(PALE_GREY), TEXT_INK,
                                     "the subject stays in the box through the cast")
        self.step("F5 has cast the runes")

    def analyse(self):
        press("F6")
        self.wait_ink(MESSAGE_LINE, MAROON, lambda ink: ink >= TEXT_INK,
                      "F6: the message line shown")

        def readings_shown():
            mat = self.mat()
            return all(mat.crop(*place).ink(BLACK) >= TEXT_INK for _, place in READINGS)
        self.wait(readings_shown, "F6: the three readings on the blackboard",
                  lambda: ", ".join(f"{heading}: ink {self.region(place).ink(BLACK)}"
                                    for heading, place in READINGS))
        # The analysis takes the subject over and empties the box (the caret may remain).
        self.wait_ink(SUBJECT_BOX, PALE_GREY, lambda ink: ink <= EMPTY_INK,
                      "F6: the subject box emptied")
        self.step("F6 has analysed the spread")

    def screenshot(self, name):
        """The main window as shown now, saved in the screenshots' folder."""
        shown = self.wait(lambda: window_image(self.main), "the main window shown")
        path = os.path.join(SHOTS, name)
        shown.save_png(path)
        note(f"screenshot: {path}")
        return shown

    def name_left_stone(self):
        """Ctrl+1 names the left stone's rune on the title line, as a double-click on it does
        (core/stoneidentification.cpp): no window or message box of its own."""
        before = self.region(TITLE_LINE)
        press("ctrl+1")
        self.wait(lambda: self.region(TITLE_LINE).differing(before) >= TITLE_CHANGE,
                  "Ctrl+1: the left stone's name on the title line")
        self.test.assertGreaterEqual(self.region(TITLE_LINE).ink(GREEN), TEXT_INK,
                                     "a name on the title line")
        self.assert_only_the_mat("after Ctrl+1")
        self.step("Ctrl+1 has named the left stone on the title line")

    def icon_bar_ink(self, beside=None):
        """What is drawn over the icon bar's green: the icons, while the bar is on. With a
        window `beside` it, the rows of the bar that window and its frame lie over are left
        out; the rest must hold two icons at the least."""
        x, y, width, height = ICON_BAR
        rows = range(y, y + height)
        if beside is not None:
            main = geometry(self.main)
            over = frame(beside)
            self.test.assertIsNotNone(main and over, "the main window and the one beside it")
            top = main.y + self.top
            if over.x < main.x + x + width and main.x + x < over.x + over.width:
                rows = [row for row in rows
                        if not over.y <= top + row < over.y + over.height]
            self.test.assertGreaterEqual(len(rows), 2 * ICON_HEIGHT,
                                         f"the icon bar beside the window at {over}")
        mat = self.mat()
        return sum(mat.crop(x, row, width, 1).ink(GREEN) for row in rows)

    def information_windows(self):
        for key, title, closer in INFORMATION_WINDOWS:
            with self.test.subTest(window=title, opened_by=key, closed_by=closer):
                press(key)
                window = self.window(title)
                self.wait_focused(window, title)
                self.step(f"{key} has opened {title!r}, {geometry(window)}")
                if key == "F1":
                    self.wait(lambda: self.icon_bar_ink(window) >= ICONS_INK,
                              "F1: the icon bar shown beside Help")
                press(closer)
                self.wait_gone(window, title)
                self.wait_focused(self.main, "Skelvane")
                if key == "F1":
                    self.wait(lambda: self.icon_bar_ink() == 0,
                              "the icon bar covered again once Help is closed")
                self.assert_only_the_mat(f"after {title!r} closed by {closer}")
                self.step(f"{closer} has closed {title!r}")

    def quit(self):
        """Ctrl+X asks; Yes ends the program with status 0."""
        press("ctrl+x")
        question = self.window("Exit Skelvane")
        self.wait_focused(question, "Exit Skelvane")
        self.step("Ctrl+X asks whether to exit")
        press("y")
        status = self.program.wait_ended()
        self.step(f"Yes has ended the program, status {status}")
        self.test.assertEqual(status, 0, f"{self.program.label}'s exit status:\n"
                                         f"{self.program.output()}")
        self.test.assertEqual(visible_windows(), [], "no window left behind")


def compare(test, linux, windows):
    """Holds the Windows program's main window to the Linux program's, both after the
    analysis: one width, the casting mat whole under the menu bar in both, most of its pixels
    the same, and the colours the table gives where the cast and the texts cannot reach. The
    menu bar's height is the platform's menu font's (Runcstfrm sizes the window to the mat and
    the menu bar), so it is told, not held to Linux's. Prints the share of the same pixels."""
    mats = {"Linux": mat_of(linux), "Windows": mat_of(windows)}
    for system, window in (("Linux", linux), ("Windows", windows)):
        test.assertIsNotNone(mats[system], f"{system}: no casting mat in the main window")
        note(f"{system}: the main window {window.width}x{window.height}, its menu bar "
             f"{mat_top(window)} pixels high, the mat {mats[system].width}x"
             f"{mats[system].height} under it")
    shown = min(mat.height for mat in mats.values())
    same = 0
    difference = bytearray()
    for mine, theirs in zip(mats["Windows"].crop(0, 0, MAT_WIDTH, shown).pixels(),
                            mats["Linux"].crop(0, 0, MAT_WIDTH, shown).pixels()):
        if mine == theirs:
            same += 1
            difference += b"\0\0\0"
        else:
            difference += b"\xff\0\0"
    total = MAT_WIDTH * shown
    share = same / total
    note(f"casting mats, their first {shown} rows: {share:.1%} of the pixels the same, "
         f"{total - same} differ")
    path = os.path.join(SHOTS, "difference.png")
    Image(MAT_WIDTH, shown, difference).save_png(path)
    note(f"the pixels that differ, in red: {path}")

    with test.subTest("the main window's width and the whole mat"):
        test.assertEqual(windows.width, linux.width, "the main window's width")
        test.assertEqual({system: mat.height for system, mat in mats.items()},
                         {"Linux": MAT_HEIGHT, "Windows": MAT_HEIGHT},
                         "the rows of the casting mat that the main window shows")
    with test.subTest("the share of the mat's pixels the same"):
        test.assertGreaterEqual(share, SAME_SHARE)
    with test.subTest("the colours the table gives"):
        wrong = []
        for what, (x, y), colour in SAMPLES:
            seen = {system: mat.pixel(x, y) for system, mat in mats.items()}
            if any(pixel != colour for pixel in seen.values()):
                wrong.append(f"{what} at {x},{y} of the mat: {seen}, the table's {colour}")
        test.assertEqual(wrong, [])


class WindowsProgram(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        """The Linux program's main window after the same keys, for the comparison."""
        cls.linux_mat = None
        program = linux_program()
        try:
            session = Session(cls(), program)
            session.open_main_window()
            session.type_subject()
            session.cast()
            session.analyse()
            cls.linux_mat = session.screenshot("linux-analysis.png")
            session.quit()
        finally:
            program.stop()

    def test_user_session(self):
        program = windows_program()
        self.addCleanup(program.stop)
        session = Session(self, program)
        session.open_main_window()
        session.type_subject()
        session.cast()
        session.screenshot("windows-cast.png")
        session.analyse()
        windows_mat = session.screenshot("windows-analysis.png")
        compare(self, self.linux_mat, windows_mat)
        session.name_left_stone()
        session.information_windows()
        session.quit()
        written = [line for line in program.output().splitlines()
                   if line.strip() and WINE_COMPLAINT not in line]
        self.assertEqual(written, [], "what the Windows program wrote")


if __name__ == "__main__":
    unittest.main()
