"""The real program, read and driven only through AT-SPI, as a screen reader does.

run.sh starts this under a session bus of its own with a virtual X display. On import the
module sets ScreenReaderEnabled on the accessibility bus and starts listening for the events
a screen reader announces; each Program then runs the built skelvane (SKELVANE_PROGRAM) and
finds it among the desktop's applications by its process id.
"""

import os
import re
import signal
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The program runs under the sanitizers too, many times slower: every wait is for a
# condition, with a deadline far beyond what it ever needs.
DEADLINE = float(os.environ.get("SKELVANE_ATSPI_DEADLINE", "120"))


def _version():
    """The program's version, written once, in project(): ctest hands it to the suites
    (SKELVANE_VERSION); run alone, a suite reads it from the build's cache beside the program."""
    if os.environ.get("SKELVANE_VERSION"):
        return os.environ["SKELVANE_VERSION"]
    cache = os.path.join(os.path.dirname(os.environ["SKELVANE_PROGRAM"]), "CMakeCache.txt")
    try:
        with open(cache, encoding="utf-8") as lines:
            for line in lines:
                if line.startswith("CMAKE_PROJECT_VERSION:"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    raise SystemExit(f"no SKELVANE_VERSION set and no version in {cache}")


VERSION = _version()


def _enable_screen_reader():
    """Sets ScreenReaderEnabled as a screen reader sets it: org.a11y.Status on the session bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    properties = ("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties")
    bus.call_sync(*properties, "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)
    reply = bus.call_sync(*properties, "Get",
                          GLib.Variant("(ss)", ("org.a11y.Status", "ScreenReaderEnabled")),
                          None, Gio.DBusCallFlags.NONE, -1, None)
    assert reply.unpack()[0], "ScreenReaderEnabled did not stay set"


_enable_screen_reader()

import pyatspi  # noqa: E402  (after the setting: it reaches the accessibility bus)

# A slow program answers late; the default limits are made for a fast one.
Atspi.set_timeout(int(DEADLINE * 1000), int(DEADLINE * 1000))


class Heard:
    """An event as a screen reader hears it: its type, its source's role and name then."""

    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.role = self.name = self.child = None
        self.data = event.any_data if isinstance(event.any_data, str) else None
        try:
            if event.source:
                self.role = event.source.getRoleName()
                self.name = event.source.name
            if isinstance(event.any_data, Atspi.Accessible):
                self.child = event.any_data.name
        except GLib.GError:
            pass  # its source has gone since (a window that closed)

    def __repr__(self):
        return f"{self.type} {self.role!r} {self.name!r} {self.detail1} {self.child or self.data!r}"


heard = []
_EVENTS = ("object:property-change:accessible-name", "object:text-changed",
           "object:children-changed", "object:state-changed:showing")


def _listen(event):
    heard.append(Heard(event))


# Listening before the program starts: the program sends only the events somebody listens
# for, and learns of the listeners as it starts.
for _event in _EVENTS:
    pyatspi.Registry.registerEventListener(_listen, _event)


def pump():
    """Lets the events that have come in reach the listener."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, what):
    """Polls `condition` until it gives something true, and returns that; fails at DEADLINE."""
    end = time.monotonic() + DEADLINE
    while True:
        pump()
        try:
            found = condition()
        except GLib.GError:
            found = None  # an object that went away while it was read
        if found:
            return found
        if time.monotonic() > end:
            raise AssertionError(f"not within {DEADLINE:.0f} s: {what}")
        time.sleep(0.05)


def showing(state_holder):
    return state_holder.getState().contains(pyatspi.STATE_SHOWING)


def showing_objects(root):
    """Every showing object under `root`, depth first: what a screen reader can read."""
    found = []
    for child in root:
        if child is not None and showing(child):
            found.append(child)
            found.extend(showing_objects(child))
    return found


def described(objects):
    return [(o.getRoleName(), o.name) for o in objects]


def action_names(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible):
    """Runs the accessible's Press action, as a screen reader's user does."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"{accessible.name!r} offers no Press, only {names}"
    assert action.doAction(names.index("Press"))


def find(root, role, name):
    """The showing object under `root` with that role and name, or None."""
    for candidate in showing_objects(root):
        if candidate.getRoleName() == role and candidate.name == name:
            return candidate
    return None


def find_labelled(root, role, caption):
    """The showing object under `root` with that role that the caption called `caption`
    names (its labelled-by relation), or None."""
    for candidate in showing_objects(root):
        if candidate.getRoleName() != role:
            continue
        for relation in candidate.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and any(
                    relation.getTarget(i).name == caption
                    for i in range(relation.getNTargets())):
                return candidate
    return None


def find_all(root, role, name=None):
    return [o for o in _all(root) if o.getRoleName() == role and (name is None or o.name == name)]


def end_process(process):
    """Ends `process` with SIGTERM if it still runs, with SIGKILL if that is not enough
    within the deadline, and waits for it."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def _all(root):
    for child in root:
        if child is not None:
            yield child
            yield from _all(child)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


# --- what the casting mat shows, as the desktop suites read it after each command ---------

READING_FIELDS = ["Currently, reading", "The runes suggest, reading", "In the future, reading"]


def mat_label(window, prefix):
    """The name of the mat's one showing label whose name starts so, or None."""
    names = [o.name for o in showing_objects(window)
             if o.getRoleName() == "label" and o.name.startswith(prefix)]
    return names[0] if len(names) == 1 else None


def readings(window):
    return [text_of(find(window, "text", name)) for name in READING_FIELDS]


def odds(window):
    """The odds line's name: the odds, named by the caption PROBABILITY."""
    line = find_labelled(window, "label", "PROBABILITY")
    return line.name if line else None


def cast_shown(window):
    """A cast shows the odds and three face-up stones, and empties the message line and the
    reading."""
    stones = [o.name for o in showing_objects(window)
              if o.getRoleName() == "image" and "stone" in o.name]
    return (mat_label(window, "Message line") == "Message line, empty"
            and re.fullmatch(r"\d+ : 1", odds(window) or "")
            and len(stones) == 3 and not any(s.startswith("Face down") for s in stones)
            and not any(r.strip() for r in readings(window)))


def analysis_shown(window):
    return (mat_label(window, "Message line") == "Message line: ANALYSIS COMPLETE"
            and all(r.strip() for r in readings(window)))


def mat_state(window):
    """What a failure message shows of the mat."""
    return (f"{mat_label(window, 'Message line')!r}, {odds(window)!r}, "
            f"{readings(window)}")


def subject_icons(window):
    """The subject icons a screen reader finds on the mat: all of them while the icon bar is
    on, none while it is off."""
    return [o.name for o in showing_objects(window)
            if o.getRoleName() == "image" and o.name.startswith("Subject icon ")]


class Program:
    """The built program, started afresh; its output is kept and shown if a test fails."""

    def __init__(self):
        self.log = tempfile.TemporaryFile(mode="w+")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([os.environ["SKELVANE_PROGRAM"]], env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        heard.clear()
        self.app = wait_for(self._application, "the program on the accessibility bus")

    def _application(self):
        """The program's application, Qt's. Under GNOME, Qt's GTK theme brings GTK along,
        whose own accessibility bridge registers a second, empty application of the same
        process."""
        self.check_running()
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if (app is not None and app.get_process_id() == self.process.pid
                    and app.get_toolkit_name() == "Qt"):
                return app
        return None

    def check_running(self):
        code = self.process.poll()
        if code is not None:
            raise AssertionError(f"the program ended by itself ({code}):\n{self.output()}")

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def windows(self):
        return [w for w in self.app if w is not None and showing(w)]

    def window(self, name):
        """The showing top-level window called `name`, once it is there."""
        def shown():
            self.check_running()
            return next((w for w in self.windows() if w.name == name), None)
        return wait_for(shown, f"the window {name!r}")

    def wait_gone(self, name):
        def gone():
            self.check_running()
            return all(w.name != name for w in self.windows())
        wait_for(gone, f"the window {name!r} closed")

    def main_window(self):
        """Goes on from the splash by its button and returns the casting mat's window."""
        splash = self.window(f"Skelvane {VERSION}")
        press(wait_for(lambda: find(splash, "push button", "Go on to the casting mat"),
                       "the splash's button"))
        return self.window("Skelvane")

    def menu_command(self, window, command):
        """Presses a menu command, as a screen reader reaches it: bar, menu, command."""
        items = [i for i in find_all(window, "menu item", command)]
        assert len(items) == 1, f"menu command {command!r}: {len(items)} found"
        press(items[0])

    def stop(self):
        """Ends the program; a program that ended by itself (a crash, a sanitizer's report)
        fails the test."""
        try:
            self.check_running()
        finally:
            end_process(self.process)
            self.log.close()


class SessionProgram(Program):
    """The built program in a desktop session of a suite's own, started with `env`, and found
    on the accessibility bus by its process id. Its standard output and error are kept apart:
    the program should write to neither. A test may end it (wait_ended)."""

    def __init__(self, env):
        self.stdout = tempfile.TemporaryFile(mode="w+")
        self.stderr = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([os.environ["SKELVANE_PROGRAM"]], env=env,
                                        stdout=self.stdout, stderr=self.stderr)
        heard.clear()
        try:
            self.app = wait_for(self._application, "the program on the accessibility bus")
        except BaseException:
            self.stop()  # while the compositor is still there
            raise

    def output(self):
        written = []
        for name, log in (("stdout", self.stdout), ("stderr", self.stderr)):
            log.seek(0)
            written.append(f"--- {name}:\n{log.read()}")
        return "\n".join(written)

    def printed(self):
        self.stdout.seek(0)
        self.stderr.seek(0)
        return self.stdout.read() + self.stderr.read()

    def wait_ended(self):
        wait_for(lambda: self.process.poll() is not None, "the program's end")
        return self.process.returncode

    def check_ended_quietly(self):
        """Waits for the program's end: status 0, and nothing written."""
        status = self.wait_ended()
        assert status == 0 and not self.printed(), f"ended with {status}:\n{self.output()}"

    def stop(self):
        """Ends the program if a test left it running; before the compositor, which run.sh
        stops after the suite, as a program that loses its compositor ends with a failure."""
        end_process(self.process)
        self.stdout.close()
        self.stderr.close()
