"""Orca started beside the program, and what it says and brailles, read back one utterance
and one braille line at a time.

The utterances and braille lines come from orca_under_test.py, which writes each line Orca's
`speech` and `braille` loggers receive ("SPEECH OUTPUT: '...'"; "BRAILLE LINE:  '...'" with
the cells of the display that show it, "VISIBLE:  '...', cursor=N"). Keys are typed on the
virtual display with xdotool (tests/support/xkeys.py).
"""

import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "atspi"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))

from screenreader import DEADLINE, end_process  # noqa: E402  (sets ScreenReaderEnabled on the bus)
# The tests type with these.
from xkeys import double_click, press, type_text  # noqa: E402,F401

_SAID = re.compile(r"^SPEECH OUTPUT: '(.*)'")
_LINE = re.compile(r"^BRAILLE LINE:  '(.*)'$")
_VISIBLE = re.compile(r"^ +VISIBLE:  '(.*)', cursor=(\d+)$")
# Orca's display when no braille display says otherwise: 32 cells.
CELLS = 32


class Said:
    """What an utterance, or a braille line (Brailled), must be: a test on it, and how a
    failure names it."""

    def __init__(self, description, test):
        self.description = description
        self.test = test

    def __call__(self, heard):
        return self.test(heard)

    def __repr__(self):
        return self.description


ANYTHING = Said("anything", lambda utterance: True)


def containing(piece):
    return Said(f"something with {piece!r}", lambda utterance: piece in utterance)


def holds_in_order(text, pieces):
    """Whether `text` holds each of `pieces`, in that order."""
    at = 0
    for piece in pieces:
        at = text.find(piece, at)
        if at < 0:
            return False
        at += len(piece)
    return True


# What Orca says as a notification appears, before what the notification holds (its
# labels): the notification has no name of its own.
NOTIFICATION = "notification."


class Brailled:
    """A line Orca put on the braille display: the whole line, the cells that show a part of
    it, and the cell of the caret (from 1; 0: none shown)."""

    def __init__(self, line, visible, cursor):
        self.line = line
        self.visible = visible
        self.cursor = cursor

    def __repr__(self):
        return f"{self.line!r} [{self.visible!r}, cursor={self.cursor}]"


def line_starting(start):
    return Said(f"a line starting {start!r}", lambda b: b.line.startswith(start))


def cells(visible, cursor=None):
    """The display's cells show `visible` (and the caret in cell `cursor`, from 1)."""
    def test(brailled):
        return brailled.visible == visible and (cursor is None or brailled.cursor == cursor)
    where = "" if cursor is None else f", caret in cell {cursor}"
    return Said(f"the cells {visible!r}{where}", test)


def flash(message):
    """The message `message`, as said, flashed on the display: the whole line is the message
    (speech may end it with a stop of its own), its first cells show its start, and no
    caret is shown in it."""
    def test(brailled):
        return (brailled.line in (message, message.removesuffix("."))
                and brailled.visible == brailled.line[:CELLS] and brailled.cursor == 0)
    return Said(f"the flash {message!r}", test)


class Orca:
    """Orca, started afresh in its own settings folder, and what it has said since."""

    def __init__(self, work):
        self.file = os.path.join(work, "utterances")
        self.braille_file = os.path.join(work, "braille")
        self.log = open(os.path.join(work, "orca.log"), "w")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "orca_under_test.py"),
             os.path.join(work, "orca-settings"), self.file, self.braille_file],
            stdout=self.log, stderr=subprocess.STDOUT)
        self.mark = 0
        self.braille_mark = 0
        self.wait_for(["Screen reader on."], "Orca to start")

    def said(self):
        """Every utterance so far."""
        try:
            with open(self.file, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in map(_SAID.match, lines) if m]

    def brailled(self):
        """Every braille line so far, with the cells that showed it."""
        try:
            with open(self.braille_file, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        found = []
        for line, visible in zip(lines, lines[1:]):
            whole, shown = _LINE.match(line), _VISIBLE.match(visible)
            if whole and shown:
                found.append(Brailled(whole.group(1), shown.group(1), int(shown.group(2))))
        return found

    def since_mark(self):
        return self.said()[self.mark:]

    def brailled_since_mark(self):
        return self.brailled()[self.braille_mark:]

    def set_mark(self):
        """What is said and brailled from now on is what the next step hears and feels."""
        self.mark = len(self.said())
        self.braille_mark = len(self.brailled())

    def wait_for(self, wanted, what):
        """Waits until each of `wanted` (predicates on one utterance, or texts an utterance
        must equal) has been said since the mark, in that order; returns the utterances."""
        return self._wait(self.since_mark, wanted, what, "said")

    def wait_for_braille(self, wanted, what):
        """Waits until each of `wanted` (predicates on a braille line, or texts a whole line
        must equal) has been brailled since the mark, in that order; returns the lines."""
        wanted = [w if callable(w) else (lambda b, w=w: b.line == w) for w in wanted]
        return self._wait(self.brailled_since_mark, wanted, what, "brailled")

    def _wait(self, since_mark, wanted, what, verb):
        tests = [w if callable(w) else (lambda u, w=w: u == w) for w in wanted]
        end = time.monotonic() + DEADLINE
        while True:
            heard = since_mark()
            index = 0
            for item in heard:
                if index < len(tests) and tests[index](item):
                    index += 1
            if index == len(tests):
                return heard
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended ({self.process.returncode}) waiting for {what}")
            if time.monotonic() > end:
                raise AssertionError(f"not {verb} within {DEADLINE:.0f} s: {what}; "
                                     f"{verb} instead: {heard}")
            time.sleep(0.05)

    def stop(self):
        end_process(self.process)
        self.log.close()
