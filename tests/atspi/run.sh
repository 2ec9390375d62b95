#!/usr/bin/env bash
# Runs the AT-SPI suite (tests/atspi/test_*.py) against the real program as a screen reader's
# machine sees it: a virtual X display, a session bus of its own (dbus-run-session) with the
# accessibility bus of at-spi2-core on it, ScreenReaderEnabled set there as a screen reader
# sets it, and Debian's python3-pyatspi reading and driving the program from outside.
#
#   tests/atspi/run.sh build/skelvane
#
# Without those packages the suite is skipped (exit 77), except in CI, where it fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
# Debian's own Python: python3-pyatspi is installed for it alone.
python=/usr/bin/python3

source "$here/../support/desktop.sh"
require_accessibility_bus "$python"

start_work

start_xvfb "$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program finds the screen reader's setting on the bus, not in Qt's switch.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export SKELVANE_PROGRAM="$program"
# No bytecode in the source tree.
export PYTHONDONTWRITEBYTECODE=1
cd "$here"
dbus-run-session -- "$python" -W ignore::DeprecationWarning -m unittest discover -s "$here" -p 'test_*.py' -v
