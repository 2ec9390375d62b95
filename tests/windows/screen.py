"""The virtual X display as the Windows suite sees it: the windows on it by their titles
(xdotool, xwininfo), the window that has the keyboard focus, and its pixels (ImageMagick's
import), read into plain images and written as PNG files without any imaging library.

Wine draws each Windows window into an X window of its own, named by the window's title,
so the same calls serve the Linux program and the Windows program under Wine."""

import os
import struct
import subprocess
import time
import zlib

# Every wait is for a condition, bounded by this deadline (seconds), far beyond what it needs:
# Wine on a machine busy with a build can be many times slower than Linux alone.
DEADLINE = float(os.environ.get("SKELVANE_WINDOWS_DEADLINE", "120"))


def wait_for(condition, what, check=None, seen=None):
    """Polls `condition` until it gives something true, and returns that; fails at DEADLINE,
    saying what `seen` tells of the last state. `check`, called before each poll, may fail
    first (the program ended meanwhile)."""
    end = time.monotonic() + DEADLINE
    while True:
        if check:
            check()
        found = condition()
        if found:
            return found
        if time.monotonic() > end:
            raise AssertionError(f"not within {DEADLINE:.0f} s: {what}"
                                 + (f" ({seen()})" if seen else ""))
        time.sleep(0.1)


def _quiet(command):
    """The output of an X client that may fail because a window went away meanwhile."""
    done = subprocess.run(command, capture_output=True, text=True)
    return done.stdout if done.returncode == 0 else None


def visible_windows():
    """The mapped windows that bear a name, as (id, title). The display is the suite's own and
    the window manager names none of its own, so these are the program's."""
    found = _quiet(["xdotool", "search", "--onlyvisible", "--name", "."]) or ""
    windows = []
    for window in found.split():
        title = _quiet(["xdotool", "getwindowname", window])
        if title is not None:
            windows.append((int(window), title.rstrip("\n")))
    return windows


def titled(title):
    """The ids of the visible windows called `title`."""
    return [window for window, shown in visible_windows() if shown == title]


def focused_window():
    """The top-level window that has the keyboard focus (the keys go there), or None. Not the
    window manager's active window: Wine shows a frameless window (the splash, About, the
    chart) as a window the manager does not manage, and gives it the focus itself."""
    found = _quiet(["xdotool", "getwindowfocus"])
    return int(found) if found and found.strip() else None


class Geometry:
    """A window's place on the screen and size, as xwininfo tells them: its own area, without
    the frame the window manager puts around it."""

    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


def geometry(window):
    """The window's Geometry, or None when it is gone or not mapped."""
    info = _quiet(["xwininfo", "-id", str(window)])
    if info is None:
        return None
    fields = {}
    for line in info.splitlines():
        name, _, value = line.strip().partition(":")
        fields[name] = value.strip()
    if fields.get("Map State") != "IsViewable":
        return None
    return Geometry(int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                    int(fields["Width"]), int(fields["Height"]))


def frame(window):
    """The window's Geometry with the frame the window manager draws around it
    (_NET_FRAME_EXTENTS), or None when it is gone or not mapped."""
    inner = geometry(window)
    if inner is None:
        return None
    extents = _quiet(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]) or ""
    left = right = top = bottom = 0
    if "=" in extents:
        left, right, top, bottom = (int(value) for value in extents.split("=")[1].split(","))
    return Geometry(inner.x - left, inner.y - top, inner.width + left + right,
                    inner.height + top + bottom)


class Image:
    """Pixels as 8-bit RGB rows, top to bottom."""

    def __init__(self, width, height, data):
        assert len(data) == width * height * 3, "truncated picture"
        self.width, self.height, self.data = width, height, bytes(data)

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.data[at:at + 3])

    def crop(self, x, y, width, height):
        assert 0 <= x and 0 <= y and x + width <= self.width and y + height <= self.height, \
            f"{width}x{height}+{x}+{y} is not within {self.width}x{self.height}"
        rows = []
        for row in range(y, y + height):
            at = (row * self.width + x) * 3
            rows.append(self.data[at:at + width * 3])
        return Image(width, height, b"".join(rows))

    def pixels(self):
        data = self.data
        return (data[at:at + 3] for at in range(0, len(data), 3))

    def differing(self, other):
        """How many pixels differ from `other`'s, of the same size."""
        assert (self.width, self.height) == (other.width, other.height)
        return sum(1 for mine, theirs in zip(self.pixels(), other.pixels()) if mine != theirs)

    def ink(self, ground, tolerance=64):
        """How many pixels are drawn over a ground of colour `ground`: those whose colour is
        far from it in some channel, so that the soft edges of letters count no more than
        the letters themselves do."""
        return sum(1 for pixel in self.pixels()
                   if max(abs(pixel[i] - ground[i]) for i in range(3)) > tolerance)

    def save_png(self, path):
        """Writes the picture as an 8-bit RGB PNG file."""
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
        stride = self.width * 3
        raw = b"".join(b"\0" + self.data[row * stride:(row + 1) * stride]
                       for row in range(self.height))
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n")
            file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height,
                                                  8, 2, 0, 0, 0)))
            file.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            file.write(chunk(b"IEND", b""))


def _read_ppm(blob):
    """A binary PPM (P6) of 8-bit samples, as ImageMagick writes it."""
    fields = []
    at = 0
    while len(fields) < 4:
        while blob[at:at + 1].isspace():
            at += 1
        if blob[at:at + 1] == b"#":
            at = blob.index(b"\n", at) + 1
            continue
        end = at
        while not blob[end:end + 1].isspace():
            end += 1
        fields.append(blob[at:end])
        at = end
    magic, width, height, most = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    assert magic == b"P6" and most == 255, f"not an 8-bit PPM: {magic!r} {most}"
    start = at + 1
    return Image(width, height, blob[start:start + width * height * 3])


def screen():
    """The whole screen as it is shown now."""
    blob = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    return _read_ppm(blob)


def window_image(window):
    """The window's own area as shown on the screen now, or None when it is not mapped: the
    window's pixels where no other window lies over it."""
    place = geometry(window)
    if place is None:
        return None
    shown = screen()
    return shown.crop(place.x, place.y, place.width, place.height)
