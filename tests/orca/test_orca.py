"""The program as Orca, Debian's screen reader, speaks it to a blind user: every move through
the subject box is answered, and the program keeps answering; what each command shows is
said unasked, in the order a sighted user reads it; what the mouse does, keys do. The
random parts (the faces, the odds, the readings) are read back from the program through
AT-SPI and looked for in what Orca says."""

import os
import subprocess
import unittest

from listener import ANYTHING, Orca, containing, double_click, notification, press, type_text
from screenreader import Program, find, pyatspi, showing_objects, text_of, wait_for


def setUpModule():
    global window_manager
    window_manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)


def tearDownModule():
    window_manager.terminate()
    window_manager.wait()


def after_colon(name):
    """'Left stone, the future: FEHU' -> 'FEHU'."""
    return name.split(": ", 1)[1] if ": " in name else ""


class HeardThroughOrca(unittest.TestCase):

    def setUp(self):
        work = os.path.join(os.environ["SKELVANE_ORCA_WORK"], self._testMethodName)
        os.makedirs(work)
        self.orca = Orca(work)
        self.addCleanup(self.orca.stop)
        self.orca.set_mark()
        self.program = Program()
        self.addCleanup(self.program.stop)
        # The splash has the focus on its one button; Space goes on to the casting mat.
        self.orca.wait_for(["Go on to the casting mat push button."], "the splash")
        self.step("space", ["Skelvane frame.", "SUBJECT : text."])
        self.mat = self.program.window("Skelvane")

    def step(self, keys, wanted, what=None):
        """Types `keys` and waits until Orca has said `wanted`; returns what it said."""
        self.orca.set_mark()
        press(keys)
        return self.orca.wait_for(wanted, what or f"after {keys}: {wanted}")

    def control(self, role, name):
        return wait_for(lambda: find(self.mat, role, name), f"the {role} {name!r}")

    def name_starting(self, role, start):
        def found():
            for candidate in showing_objects(self.mat):
                if candidate.getRoleName() == role and candidate.name.startswith(start):
                    return candidate
            return None
        return wait_for(found, f"the {role} named {start}...").name

    def assert_still_answers(self):
        """The program answers a screen reader's questions promptly, and still runs."""
        self.program.check_running()
        subject = self.control("text", "Subject")
        text = subject.queryText()
        for offset in range(text.characterCount + 1):
            text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)
        self.assertEqual(self.mat.name, "Skelvane")

    def test_moves_through_the_subject_box(self):
        type_text("LOVE")
        wait_for(lambda: text_of(self.control("text", "Subject")) == "LOVE", "LOVE typed")
        steps = [
            ("Home", ["L"]),
            # The word at the end of the text: the move that once hung the program.
            ("ctrl+Right", ["LOVE"]),
            ("ctrl+Left", ["LOVE"]),
            ("Right", ["O"]),
            ("Left", ["L"]),
            ("Tab", ["CAST push button."]),
        ]
        for keys, wanted in steps:
            self.step(keys, wanted)
        # Back into the box: the subject is read whole, never cut short.
        heard = self.step("shift+Tab", ["SUBJECT : text.", "LOVE"])
        self.assertEqual([u for u in heard if "LOV" in u and "LOVE" not in u], [], heard)
        # Flat review of the subject's line from the caret, then by word and by character.
        for keys, wanted in [("Home", ["L"]), ("KP_Up", [containing("LOVE")]),
                             ("KP_Begin", [containing("LOVE")]), ("KP_Down", ["L"]),
                             ("KP_Next", ["O"])]:
            self.step(keys, wanted)
        self.assert_still_answers()

    def test_results_are_spoken(self):
        title = lambda: after_colon(self.name_starting("label", "Title line"))  # noqa: E731
        stones = lambda: [self.name_starting("image", s)  # noqa: E731
                          for s in ("Left stone", "Centre stone", "Right stone")]
        for keys in ("F5", "alt+c"):
            with self.subTest(cast=keys):
                heard = self.step(keys, [containing("notification")])
                rating = title().strip()
                odds = after_colon(self.name_starting("label", "Probability"))
                wanted = ([rating] if rating else []) + ["PROBABILITY " + odds] + stones()
                self.assertTrue(any(notification(*wanted)(u) for u in heard),
                                f"{wanted} not said in {heard}")

        # Naming a stone, by its key and by a double-click: its rune's name is said.
        left_face = after_colon(stones()[0])
        self.step("ctrl+1", [notification(left_face)])
        self.assertEqual(title(), left_face)
        right = self.control("image", stones()[2])
        box = right.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        right_face = after_colon(right.name)
        self.orca.set_mark()
        double_click(box.x + box.width // 2, box.y + box.height // 2)
        self.orca.wait_for([notification(right_face)], "the double-clicked stone named")

        # ANALYSIS: its message, the opening line and the three readings, in that order.
        heard = self.step("F6", [containing("notification")])
        field = lambda name: text_of(self.control("text", name)).strip()  # noqa: E731
        readings = [field(f"{row}, reading")
                    for row in ("Currently", "The runes suggest", "In the future")]
        wanted = ["ANALYSIS COMPLETE", field("Blackboard, opening line")] + readings
        self.assertTrue(any(notification(*wanted)(u) for u in heard),
                        f"{wanted} not said in {heard}")

        # Flat review down to the blackboard: each row is read once, as one line.
        self.step("KP_Up", [ANYTHING])
        row = None
        for _ in range(12):
            heard = self.step("KP_Page_Up", [ANYTHING])
            row = next((u for u in heard if readings[0] in u), None)
            if row:
                break
        self.assertIsNotNone(row, "flat review never reached the blackboard")
        self.assertEqual(row.count("CURRENTLY"), 1, row)
        self.assertNotIn("Currently, reading", row)
        for keys in ("KP_Begin", "KP_Right", "KP_Down", "KP_Next"):
            self.step(keys, [ANYTHING])
        self.assert_still_answers()

        self.step("F7", [notification("O.K. READY")])
        self.assert_still_answers()

    def test_windows_and_messages_by_key(self):
        for opening, name in (("F2", "About Skelvane"), ("F4", "Futhark chart")):
            with self.subTest(window=name):
                self.step(opening, [containing(name)])
                self.program.window(name)
                self.step("Escape", ["Skelvane frame."])
                self.program.wait_gone(name)
        # PRINT with nothing to print: its message box is read as it opens; Return closes it.
        self.step("F8", [containing("Nothing to Print.")])
        self.step("Return", ["Skelvane frame."])
        self.assert_still_answers()


if __name__ == "__main__":
    unittest.main()
