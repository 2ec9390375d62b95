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

missing() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $* (scripts/deps.sh --test installs it)" >&2
    exit 1
  fi
  echo "SKIP: $* (scripts/deps.sh --test installs it)"
  exit 77
}
command -v Xvfb >/dev/null || missing "no Xvfb (package xvfb)"
command -v dbus-run-session >/dev/null || missing "no dbus-run-session (package dbus-daemon)"
[ -x /usr/libexec/at-spi-bus-launcher ] || missing "no accessibility bus (package at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || missing "no pyatspi (package python3-pyatspi)"
"$python" -c 'import importlib.util as u, sys; sys.exit(u.find_spec("orca") is None)' ||
  missing "no Orca (package orca)"
command -v xdotool >/dev/null || missing "no xdotool (package xdotool)"
command -v openbox >/dev/null || missing "no window manager (package openbox)"

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
while [ ! -s "$work/display" ]; do
  if ! kill -0 "$xvfb" 2>/dev/null; then
    cat "$work/xvfb.log" >&2
    echo "FAIL: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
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
