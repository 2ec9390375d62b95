#!/usr/bin/env bash
# Runs the Orca suite (tests/orca/test_*.py): the real program heard through Debian's screen
# reader, Orca, as a blind user hears it. A virtual X display with a plain window manager
# (openbox: without one the focus is not given back when a window closes, and Orca stays
# silent), a session bus of its own with the accessibility bus, a home of its own for Orca's
# settings, and keys typed by xdotool.
#
#   tests/orca/run.sh build/skelvane
#
# Without those packages the suite is skipped (exit 77), except in CI, where it fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
python=/usr/bin/python3

source "$here/../support/desktop.sh"
require_accessibility_bus "$python"
"$python" -c 'import importlib.util as u, sys; sys.exit(u.find_spec("orca") is None)' ||
  missing "no Orca (package orca)"
command -v xdotool >/dev/null || missing "no xdotool (package xdotool)"
command -v openbox >/dev/null || missing "no window manager (package openbox)"

start_work

start_xvfb "$work"
# Orca keeps its settings and the desktop's accessibility switch under the home: a fresh one.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export SKELVANE_PROGRAM="$program" SKELVANE_ORCA_WORK="$work"
export PYTHONDONTWRITEBYTECODE=1
cd "$here"
dbus-run-session -- "$python" -W ignore::DeprecationWarning -m unittest discover -s "$here" \
  -p 'test_*.py' -v
