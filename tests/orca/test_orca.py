"""The program as Orca, Debian's screen reader, speaks it to a blind user and brailles it to a
deaf-blind one: every move through the subject box is answered, on the display with the
caret's cell, and the program keeps answering; what each command shows is said and flashed
on the display unasked, in the order a sighted user reads it, and kept in Orca's history of
notifications; every line is brailled with what changes first; what the mouse does, keys
do. The random parts (the faces, the odds, the readings) are read back from the program
through AT-SPI and looked for in what Orca says and brailles."""

import os
import subprocess
import unittest

from listener import (ANYTHING, CELLS, NOTIFICATION, Orca, cells, containing, double_click,
                      flash, holds_in_order, press, type_text)
from screenreader import (Program, find, find_labelled, pyatspi, showing_objects, text_of,
                          wait_for)

# Orca's "repeat last notification", given this key by orca_under_test.py.
REPEAT_LAST_NOTIFICATION = "Insert+n"
# How each stone's name ends, after its face.
STONES = [", left stone, the future", ", centre stone, action required",
          ", right stone, the present situation"]
# The subject box as Orca brailles it while it has the focus: its caption, then its text
# ("$l" ends a line of text).
SUBJECT = "SUBJECT : "


def setUpModule():
    global window_manager
    window_manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)


def tearDownModule():
    window_manager.terminate()
    window_manager.wait()


def face_of(name):
    """'FEHU, left stone, the future' -> 'FEHU'."""
    for ending in STONES:
        if name.endswith(ending):
            return name[:-len(ending)]
    raise AssertionError(f"{name!r} is no stone's name")


def after_colon(name):
    """'Title line: FEHU' -> 'FEHU'."""
    return name.split(": ", 1)[1] if ": " in name else ""


def subject_line(text, caret):
    """The focus line of the subject box holding `text`, the caret before character `caret`
    (from 0)."""
    return cells(f"{SUBJECT}{text} $l", len(SUBJECT) + caret + 1)


class HeardThroughOrca(unittest.TestCase):

    def setUp(self):
        work = os.path.join(os.environ["SKELVANE_ORCA_WORK"], self._testMethodName)
        os.makedirs(work)
        self.orca = Orca(work)
        self.addCleanup(self.orca.stop)
        self.orca.set_mark()
        self.program = Program()
        self.addCleanup(self.program.stop)
        # The splash has the focus on its one button; Space goes on to the casting mat, to
        # the empty subject box: its caption and nothing else, the caret after the caption.
        self.orca.wait_for(["Go on to the casting mat push button."], "the splash")
        self.step("space", ["Skelvane frame.", "SUBJECT : text."], [subject_line("", 0)])
        self.mat = self.program.window("Skelvane")

    def step(self, keys, wanted, brailled=()):
        """Types `keys` and waits until Orca has said `wanted` and brailled `brailled`;
        returns what it said and what it brailled."""
        self.orca.set_mark()
        press(keys)
        heard = self.orca.wait_for(wanted, f"after {keys}: {wanted}")
        felt = self.orca.wait_for_braille(brailled, f"after {keys}: {list(brailled)}")
        return heard, felt

    def command(self, keys, *pieces, act=None):
        """Runs a command by `keys` (or by `act`) and returns its result: said once as a
        notification, holding `pieces` (or what they give, read after the command) in
        order; flashed once on the braille display as said; and kept in Orca's history of
        notifications, which gives it again."""
        self.orca.set_mark()
        (act or (lambda: press(keys)))()
        heard = self.orca.wait_for([NOTIFICATION, ANYTHING], f"{keys} announced")
        at = heard.index(NOTIFICATION)
        said = heard[at + 1]
        pieces = [p() if callable(p) else p for p in pieces]
        self.assertTrue(holds_in_order(said, pieces), f"{pieces} not said in {said!r}")
        felt = self.orca.wait_for_braille([flash(said)], f"{keys} flashed")
        self.assertEqual(heard.count(NOTIFICATION), 1, heard)
        self.assertEqual(len([b for b in felt if flash(said)(b)]), 1, felt)

        again = lambda u: u.removesuffix(".") == said.removesuffix(".")  # noqa: E731
        self.step(REPEAT_LAST_NOTIFICATION, [again], [flash(said)])
        return said

    def control(self, role, name):
        return wait_for(lambda: find(self.mat, role, name), f"the {role} {name!r}")

    def captioned(self, role, caption):
        return wait_for(lambda: find_labelled(self.mat, role, caption),
                        f"the {role} named by {caption!r}")

    def stones(self):
        def found():
            names = [o.name for o in showing_objects(self.mat)
                     if o.getRoleName() == "image" and o.name.endswith(tuple(STONES))]
            return names if len(names) == 3 else None
        return wait_for(found, "the three stones")

    def title(self):
        def found():
            return next((o.name for o in showing_objects(self.mat)
                         if o.getRoleName() == "label" and o.name.startswith("Title line")), None)
        return after_colon(wait_for(found, "the title line"))

    def review_until(self, keys, holding, what):
        """Moves flat review by `keys` until a line that holds `holding` is brailled; returns
        that line as brailled and as said."""
        for _ in range(12):
            heard, felt = self.step(keys, [ANYTHING], [ANYTHING])
            line = next((b for b in felt if holding in b.line), None)
            if line:
                return line, next((u for u in heard if holding in u), None)
        self.fail(f"flat review never reached {what}")

    def assert_still_answers(self):
        """The program answers a screen reader's questions promptly, and still runs."""
        self.program.check_running()
        subject = self.captioned("text", "SUBJECT :")
        text = subject.queryText()
        for offset in range(text.characterCount + 1):
            text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)
        self.assertEqual(self.mat.name, "Skelvane")

    def test_moves_through_the_subject_box(self):
        self.orca.set_mark()
        type_text("LOVE")
        wait_for(lambda: text_of(self.captioned("text", "SUBJECT :")) == "LOVE", "LOVE typed")
        self.orca.wait_for_braille([subject_line("LOVE", 4)], "LOVE brailled, the caret after it")
        steps = [
            ("Home", ["L"], [subject_line("LOVE", 0)]),
            ("End", ["blank"], [subject_line("LOVE", 4)]),
            # The word at the end of the text: the move that once hung the program.
            ("Home", ["L"], [subject_line("LOVE", 0)]),
            ("ctrl+Right", ["LOVE"], [subject_line("LOVE", 4)]),
            ("ctrl+Left", ["LOVE"], [subject_line("LOVE", 0)]),
            ("Right", ["O"], [subject_line("LOVE", 1)]),
            ("Left", ["L"], [subject_line("LOVE", 0)]),
            ("Tab", ["CAST push button."], [cells("CAST push button")]),
        ]
        for keys, wanted, brailled in steps:
            self.step(keys, wanted, brailled)
        # Back into the box: the subject is read whole, never cut short.
        heard, _ = self.step("shift+Tab", ["SUBJECT : text.", "LOVE"], [subject_line("LOVE", 4)])
        self.assertEqual([u for u in heard if "LOV" in u and "LOVE" not in u], [], heard)
        # Flat review of the subject's line from the caret, then by word and by character.
        for keys, wanted in [("Home", ["L"]), ("KP_Up", [containing("LOVE")]),
                             ("KP_Begin", [containing("LOVE")]), ("KP_Down", ["L"]),
                             ("KP_Next", ["O"])]:
            self.step(keys, wanted)
        self.assert_still_answers()

    def test_results_are_spoken_and_brailled(self):
        # Flat review of the empty subject box's line: its caption, Orca's word for an empty
        # field (text), and CAST; never the caption twice, nor a subject called Subject.
        _, felt = self.step("KP_Up", [containing("SUBJECT :")], [ANYTHING])
        self.assertEqual(felt[-1].line, "SUBJECT : text CAST $l")
        # Flat review reads the lines as they were when it began; it is left before they
        # change, and begun afresh after.
        self.step("KP_Subtract", ["Leaving flat review."])

        odds = lambda: self.captioned("label", "PROBABILITY").name  # noqa: E731
        for keys in ("F5", "alt+c"):
            with self.subTest(cast=keys):
                # The rating (blank for some spreads), the odds, the three stones.
                said = self.command(keys, lambda: self.title().strip(),
                                    lambda: "PROBABILITY " + odds(),
                                    *[lambda i=i: self.stones()[i] for i in range(3)])
                self.assertRegex(odds(), r"^\d+ : 1$")
                for stone in self.stones():
                    self.assertIn(stone, said)

        # Each stone in flat review, item by item from the top of the window (the stones lie
        # where the cast put them, on one line or on several): the display's cells show its
        # name from the start, its face first.
        stones = self.stones()
        self.step("Insert+KP_Home", [ANYTHING])
        shown = {}
        for _ in range(40):
            heard, felt = self.step("KP_Right", [ANYTHING], [ANYTHING])
            shown.update({stone: felt[-1].visible for stone in stones if stone in heard})
            if len(shown) == len(stones):
                break
        self.assertEqual(sorted(shown), sorted(stones))
        for stone, visible in shown.items():
            self.assertTrue(visible.startswith(stone[:CELLS]), (stone, visible))
            self.assertTrue(visible.startswith(face_of(stone) + ", "), (stone, visible))
        self.step("KP_Subtract", ["Leaving flat review."])

        # Naming a stone, by its key and by a double-click: its rune's name.
        left_face = face_of(stones[0])
        self.assertEqual(self.command("ctrl+1", left_face), left_face + ".")
        self.assertEqual(self.title(), left_face)
        right = self.control("image", stones[2])
        box = right.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        right_face = face_of(right.name)
        self.command("a double-click on the right stone", right_face,
                     act=lambda: double_click(box.x + box.width // 2, box.y + box.height // 2))

        # ANALYSIS: its message, the opening line and the three readings, in that order.
        field = lambda name: text_of(self.control("text", name)).strip()  # noqa: E731
        readings = lambda: [field(f"{row}, reading")  # noqa: E731
                            for row in ("Currently", "The runes suggest", "In the future")]
        said = self.command("F6", "ANALYSIS COMPLETE", lambda: field("Blackboard, opening line"),
                            *[lambda i=i: readings()[i] for i in range(3)])
        # A reading that ends in a comma gets no stop after it.
        self.assertNotIn(",.", said)

        # Flat review down to the blackboard: each row is read once, as one line; and to the
        # odds line, the caption once before the odds.
        self.step("KP_Up", [ANYTHING])
        row, spoken = self.review_until("KP_Page_Up", readings()[0], "the blackboard")
        self.assertEqual(row.line.count("CURRENTLY"), 1, row)
        self.assertNotIn("Currently, reading", row.line)
        self.assertEqual(spoken.count("CURRENTLY"), 1, spoken)
        line, spoken = self.review_until("KP_Page_Up", odds(), "the odds line")
        self.assertEqual(line.line, f"PROBABILITY {odds()} $l")
        self.assertEqual(line.visible, line.line[:CELLS])
        self.assertEqual(spoken, f"PROBABILITY {odds()}")
        for keys in ("KP_Begin", "KP_Right", "KP_Down", "KP_Next"):
            self.step(keys, [ANYTHING])
        self.assert_still_answers()

        self.command("F7", "O.K. READY")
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
