"""The splash and the casting mat as a screen reader finds them: what it reads is what a
sighted user reads, what a click or a double-click does a Press does, and each change is
announced by the events a screen reader speaks."""

import unittest

import re

from screenreader import (VERSION, Program, action_names, described, find, find_labelled, heard,
                          press, showing_objects, text_of, wait_for)

# The casting mat at start, back to front: the title, the stones (each named by its face
# first), the lines, the blackboard's fields, the subject box and the buttons; no band,
# strip, border, frame, line or cover, and no icon while the icon bar is off. The odds line
# and the subject box are named by their captions, PROBABILITY and SUBJECT :.
MAT_AT_START = [
    ("label", "Title line: SKELVANE"),
    ("image", "Face down, left stone, the future"),
    ("image", "Face down with a red cross, centre stone, action required"),
    ("image", "Face down, right stone, the present situation"),
    ("label", "Message line, empty"),
    ("label", "SUBJECT :"),
    ("label", "PROBABILITY"),
    ("label", "empty"),
    ("text", "Blackboard, opening line"),
    ("text", "Currently, heading"),
    ("text", "Currently, reading"),
    ("text", "The runes suggest, heading"),
    ("text", "The runes suggest, reading"),
    ("text", "In the future, heading"),
    ("text", "In the future, reading"),
    ("text", ""),
    ("push button", "CAST"),
    ("push button", "ANALYSIS"),
    ("push button", "PRINT"),
    ("push button", "CLEAR"),
]
MENU_BAR = [("menu bar", "Menu bar"), ("menu item", "Options"), ("menu item", "Help"),
            ("menu item", "Info")]
# The icon bar's icons, stacked as the mat holds them.
ICONS = ["HOLIDAYS", "LOVE", "MEETING", "HABITS", "TARGET", "STUDY", "THE UNEXPECTED", "TRAVEL",
         "TRANSPORT", "WORK", "PETS"]
# How each stone's name ends, after its face.
STONES = [", left stone, the future", ", centre stone, action required",
          ", right stone, the present situation"]
READINGS = [("Currently, heading", "Currently, reading", "CURRENTLY"),
            ("The runes suggest, heading", "The runes suggest, reading", "THE RUNES SUGGEST"),
            ("In the future, heading", "In the future, reading", "IN THE FUTURE")]


def heard_event(kind, role, name=None, starts=None, detail1=None, child=None, ends=None,
                matches=None):
    """The first event heard of that kind from that source, or None."""
    for event in heard:
        if (event.type == kind and event.role == role
                and (name is None or event.name == name)
                and (starts is None or (event.name or "").startswith(starts))
                and (ends is None or (event.name or "").endswith(ends))
                and (matches is None or re.fullmatch(matches, event.name or ""))
                and (detail1 is None or event.detail1 == detail1)
                and (child is None or event.child == child)):
            return event
    return None


class CastingMat(unittest.TestCase):

    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.stop)

    def open_mat(self):
        self.window = self.program.main_window()
        self.mat = wait_for(lambda: find(self.window, "filler", "Casting mat"), "the mat")

    def read(self, role, name=None, starts=None, ends=None):
        """The showing object of that role, by its name or its name's start or end."""
        for candidate in showing_objects(self.window):
            if candidate.getRoleName() == role and (
                    candidate.name == name or (starts and candidate.name.startswith(starts))
                    or (ends and candidate.name.endswith(ends))):
                return candidate
        self.fail(f"no showing {role} {name or starts or ends!r} in "
                  f"{described(showing_objects(self.window))}")

    def captioned(self, role, caption):
        """The showing object of that role that its caption names."""
        found = find_labelled(self.window, role, caption)
        self.assertIsNotNone(found, f"no showing {role} named by {caption!r}")
        return found

    def acting_pictures(self):
        return [o.name for o in showing_objects(self.mat)
                if o.getRoleName() == "image" and "Press" in action_names(o)]

    def check_what_is_read(self, icons=False):
        """Every showing object of the window is one a sighted user reads: the mat's own list,
        with the icons while the icon bar shows them; every picture acts."""
        seen = described(showing_objects(self.window))
        expected_roles = ([("filler", "Casting mat")]
                          + [("image", f"Subject icon {i}") for i in ICONS] * icons
                          + MAT_AT_START + MENU_BAR)
        self.assertEqual([role for role, _ in seen], [role for role, _ in expected_roles], seen)
        pictures = [name for role, name in seen if role == "image"]
        self.assertEqual(self.acting_pictures(), pictures)

    def test_splash_reads_its_version_and_goes_on_by_press(self):
        splash = self.program.window(f"Skelvane {VERSION}")
        self.assertEqual(described(showing_objects(splash)),
                         [("label", f"Version {VERSION}"),
                          ("push button", "Go on to the casting mat")])
        self.program.main_window()
        self.program.wait_gone(f"Skelvane {VERSION}")

    def test_at_start_a_screen_reader_reads_what_is_seen(self):
        self.open_mat()
        self.assertEqual(described(showing_objects(self.window)),
                         [("filler", "Casting mat")] + MAT_AT_START + MENU_BAR)
        self.assertEqual(self.acting_pictures(), [name for role, name in MAT_AT_START
                                                  if role == "image"])

    def test_icon_bar_brings_its_icons_and_takes_them_away(self):
        self.open_mat()
        icons = [f"Subject icon {icon}" for icon in ICONS]
        heard.clear()
        self.program.menu_command(self.window, "Icon Bar On/Off")
        wait_for(lambda: len(self.acting_pictures()) == 14, "the icons shown")
        self.assertEqual(self.acting_pictures()[:len(icons)], icons)
        self.check_what_is_read(icons=True)
        for icon in icons:
            wait_for(lambda: heard_event("object:state-changed:showing", "image", icon, detail1=1),
                     f"{icon} announced as showing")
            wait_for(lambda: heard_event("object:children-changed:add", "filler", "Casting mat",
                                         child=icon),
                     f"{icon} announced among the mat's children")

        # Choosing a subject by its icon: Press runs the icon's click.
        press(self.read("image", "Subject icon LOVE"))
        subject = self.captioned("text", "SUBJECT :")
        wait_for(lambda: text_of(subject).strip() == "LOVE", "LOVE in the subject box")

        heard.clear()
        self.program.menu_command(self.window, "Icon Bar On/Off")
        wait_for(lambda: len(self.acting_pictures()) == 3, "the icons gone")
        self.check_what_is_read()
        for icon in icons:
            wait_for(lambda: heard_event("object:state-changed:showing", "image", icon, detail1=0),
                     f"{icon} announced as no longer showing")
            wait_for(lambda: heard_event("object:children-changed:remove", "filler", "Casting mat",
                                         child=icon),
                     f"{icon} announced as gone from the mat's children")

    def test_press_on_a_stone_names_its_rune(self):
        self.open_mat()
        heard.clear()
        press(self.read("push button", "CAST"))
        # The stones' names follow their faces, and the change is announced.
        for stone in STONES:
            wait_for(lambda: heard_event("object:property-change:accessible-name", "image",
                                         ends=stone),
                     f"the new face of the stone '{stone}' announced")
        for stone in STONES:
            named = self.read("image", ends=stone)
            rune = named.name[:-len(stone)]
            self.assertNotIn("Face down", rune)
            heard.clear()
            press(named)
            title = wait_for(lambda: heard_event("object:property-change:accessible-name", "label",
                                                 starts="Title line"),
                             "the title line's change announced")
            self.assertTrue(title.name.endswith(rune), (title.name, rune))
            self.assertTrue(self.read("label", starts="Title line").name.endswith(rune))
        self.check_what_is_read()

    def test_cast_analysis_and_clear_are_announced_and_readable(self):
        self.open_mat()
        # A screen reader's user types the subject; AT-SPI gives it as the box's new text.
        subject = self.captioned("text", "SUBJECT :")
        self.assertTrue(subject.queryEditableText().setTextContents("LOVE"))
        wait_for(lambda: text_of(subject) == "LOVE", "the subject typed")

        heard.clear()
        press(self.read("push button", "CAST"))
        odds = wait_for(lambda: heard_event("object:property-change:accessible-name", "label",
                                            matches=r"\d+ : 1"),
                        "the odds announced")
        self.assertEqual(self.captioned("label", "PROBABILITY").name, odds.name)
        self.check_what_is_read()

        heard.clear()
        press(self.read("push button", "ANALYSIS"))
        wait_for(lambda: heard_event("object:property-change:accessible-name", "label",
                                     "Message line: ANALYSIS COMPLETE"),
                 "the message line announced")
        wait_for(lambda: heard_event("object:property-change:accessible-name", "label",
                                     starts="Title line: DATE "),
                 "the title line announced")
        for heading, reading, words in READINGS:
            inserted = wait_for(lambda: heard_event("object:text-changed:insert", "text", reading),
                                f"{reading} announced")
            text = text_of(self.read("text", reading))
            self.assertTrue(text.strip(), reading)
            self.assertEqual(inserted.data, text)
            self.assertEqual(text_of(self.read("text", heading)), words)
        self.check_what_is_read()

        heard.clear()
        press(self.read("push button", "CLEAR"))
        wait_for(lambda: heard_event("object:property-change:accessible-name", "label", "empty"),
                 "the odds' clearing announced")
        self.assertEqual(self.captioned("label", "PROBABILITY").name, "empty")
        for _, reading, _ in READINGS:
            removed = wait_for(lambda: heard_event("object:text-changed:delete", "text", reading),
                               f"{reading} cleared, announced")
            self.assertTrue(removed.data.strip())
            self.assertNotEqual(text_of(self.read("text", reading)), removed.data)
        for stone in STONES:
            self.assertTrue(self.read("image", ends=stone).name.startswith("Face down, "))
        self.check_what_is_read()


if __name__ == "__main__":
    unittest.main()
