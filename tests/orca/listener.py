"""Orca started beside the program, and what it says, read back one utterance at a time.

The utterances come from orca_under_test.py, which writes each line Orca's `speech` logger
receives ("SPEECH OUTPUT: '...'"). Keys are typed on the virtual display with xdotool
(tests/support/xkeys.py).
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


class Said:
    """What an utterance must be: a test on it, and how a failure names it."""

    def __init__(self, description, test):
        self.description = description
        self.test = test

    def __call__(self, utterance):
        return self.test(utterance)

    def __repr__(self):
        return self.description


ANYTHING = Said("anything", lambda utterance: True)


def containing(piece):
    return Said(f"something with {piece!r}", lambda utterance: piece in utterance)


def notification(*pieces):
    """A notification that holds each of `pieces`, in that order."""
    def test(utterance):
        if not utterance.startswith("notification "):
            return False
        at = 0
        for piece in pieces:
            at = utterance.find(piece, at)
            if at < 0:
                return False
            at += len(piece)
        return True
    return Said(f"a notification of {list(pieces)}", test)


class Orca:
    """Orca, started afresh in its own settings folder, and what it has said since."""

    def __init__(self, work):
        self.file = os.path.join(work, "utterances")
        self.log = open(os.path.join(work, "orca.log"), "w")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "orca_under_test.py"),
             os.path.join(work, "orca-settings"), self.file],
            stdout=self.log, stderr=subprocess.STDOUT)
        self.mark = 0
        self.wait_for(["Screen reader on."], "Orca to start")

    def said(self):
        """Every utterance so far."""
        try:
            with open(self.file, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in map(_SAID.match, lines) if m]

    def since_mark(self):
        return self.said()[self.mark:]

    def set_mark(self):
        """What is said from now on is what the next step hears."""
        self.mark = len(self.said())

    def wait_for(self, wanted, what):
        """Waits until each of `wanted` (predicates on one utterance, or texts an utterance
        must equal) has been said since the mark, in that order; returns the utterances."""
        tests = [w if callable(w) else (lambda u, w=w: u == w) for w in wanted]
        end = time.monotonic() + DEADLINE
        while True:
            heard = self.since_mark()
            index = 0
            for utterance in heard:
                if index < len(tests) and tests[index](utterance):
                    index += 1
            if index == len(tests):
                return heard
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended ({self.process.returncode}) waiting for {what}")
            if time.monotonic() > end:
                raise AssertionError(f"not said within {DEADLINE:.0f} s: {what}; "
                                     f"heard instead: {heard}")
            time.sleep(0.05)

    def stop(self):
        end_process(self.process)
        self.log.close()
