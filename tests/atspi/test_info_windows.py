"""About, the Futhark chart, the Runes and Runemal page and Help as a screen reader finds
them: no ruling, icon, pointer line or frame; the pictures that carry information named;
each window closed by an action on the control whose click closes it."""

import unittest

from screenreader import (VERSION, Program, action_names, described, find, press, showing_objects,
                          wait_for)

COPYRIGHT = "Copyright © Skelvane Works. All rights reserved."


def pictures(window):
    return [o for o in showing_objects(window) if o.getRoleName() == "image"]


class InformationWindows(unittest.TestCase):

    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.stop)
        self.mat_window = self.program.main_window()

    def open(self, command, title):
        self.program.menu_command(self.mat_window, command)
        return self.program.window(title)

    def close_by(self, window, role, name):
        closer = find(window, role, name)
        self.assertIsNotNone(closer, f"no {role} {name!r} in {described(showing_objects(window))}")
        title = window.name
        press(closer)
        self.program.wait_gone(title)

    def test_about_reads_its_texts_and_closes_by_press(self):
        about = self.open("About Skelvane", "About Skelvane")
        seen = described(showing_objects(about))
        self.assertEqual(seen[:3], [("label", COPYRIGHT), ("label", f"Version {VERSION}"),
                                    ("label", "SKELVANE")])
        self.assertEqual(seen[3], ("image", "About Skelvane: a click closes it"))
        self.assertEqual(seen[4][0], "link")
        self.assertTrue(seen[4][1].startswith("Skelvane Works "), seen[4])
        self.assertEqual(len(seen), 5, seen)
        # The link line visits the web page, a click elsewhere closes: both are Press.
        self.assertIn("Press", action_names(showing_objects(about)[4]))
        self.close_by(about, "image", "About Skelvane: a click closes it")

    def test_chart_reads_its_24_runes_and_closes_by_press(self):
        chart = self.open("Futhark", "Futhark chart")
        seen = described(showing_objects(chart))
        self.assertEqual(seen[0],
                         ("image", "Chart of the 24 Futhark letters as rune stones on a rug"))
        stones = [name for role, name in seen if name.startswith("Rune stone ")]
        self.assertEqual(len(stones), 24, seen)
        self.assertEqual(len(set(stones)), 24, stones)
        for expected in ("Rune stone Fehu", "Rune stone Uruz", "Rune stone Raijo",
                         "Rune stone Daegaz"):
            self.assertIn(expected, stones)
        self.assertEqual(seen[25][0], "label")
        self.assertEqual(seen[26:], [("push button", "Close the chart")])
        # Each picture acts as its click does: it closes the chart.
        for picture in pictures(chart):
            self.assertIn("Press", action_names(picture), picture.name)
        self.close_by(chart, "image", "Chart of the 24 Futhark letters as rune stones on a rug")
        wait_for(lambda: find(self.mat_window, "filler", "Casting mat"), "the mat again")

    def test_runes_page_reads_its_paragraphs_and_closes_by_its_icon(self):
        page = self.open("Runes and Runemal", "Information")
        seen = described(showing_objects(page))
        self.assertEqual([role for role, _ in seen], ["label"] * 6 + ["image", "push button"])
        self.assertEqual(seen[1], ("label", "Runes and Runemal"))
        self.assertEqual(seen[5], ("label", COPYRIGHT))
        self.assertEqual(seen[6:], [("image", "Rune icon: a click closes this page"),
                                    ("push button", "Close this page")])
        self.close_by(page, "image", "Rune icon: a click closes this page")

    def test_help_reads_as_seen_and_ok_closes_it(self):
        help_window = self.open("Using the Skelvane", "Runes Help")
        seen = described(showing_objects(help_window))
        # No pointer line; the instructions read as they are seen, without their access marks.
        self.assertEqual([role for role, _ in seen],
                         ["label"] * 7 + ["image", "label", "push button"])
        self.assertIn(("label", "5. Clicking PRINT sends the report to the printer for hard "
                                "copy. "), seen)
        self.assertFalse([name for _, name in seen if "&" in name], seen)
        self.assertEqual(seen[7], ("image", "Picture of the casting mat"))
        # Help shows the icon bar, and its OK hides it again.
        mat = find(self.mat_window, "filler", "Casting mat")
        self.assertEqual(len(pictures(mat)), 14)
        self.close_by(help_window, "push button", "OK")
        wait_for(lambda: len(pictures(mat)) == 3, "the icon bar off after Help")


if __name__ == "__main__":
    unittest.main()
