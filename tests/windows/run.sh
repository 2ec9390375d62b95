#!/usr/bin/env bash
# Runs the Windows suite (tests/windows/test_*.py): the installed Windows program, skelvane.exe
# beside its libraries, under Wine in a prefix of the run's own, on a virtual X display with a
# plain window manager (openbox), driven by keys typed with xdotool and read from the screen;
# and, for comparison, the Linux program driven the same way on the same display.
#
#   tests/windows/run.sh WINDOWS_PROGRAM_FOLDER LINUX_PROGRAM
#   tests/windows/run.sh build-windows/Skelvane build/skelvane
#
# Without LINUX_PROGRAM the suite is skipped (exit 77); without the tools it needs, too,
# except in CI, where it fails. The screenshots are kept in SKELVANE_WINDOWS_SHOTS (a new
# folder under the temporary folder by default), and their paths printed.
# SKELVANE_WINDOWS_DEADLINE (seconds, 120 by default) bounds each wait for a condition.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 2 ]; then
  echo "usage: $0 WINDOWS_PROGRAM_FOLDER LINUX_PROGRAM" >&2
  exit 2
fi
if [ -z "$2" ]; then
  echo "SKIP: no Linux program to hold the Windows program's windows to (SKELVANE_LINUX_PROGRAM)"
  exit 77
fi
windows_program=$(realpath -m "$1/skelvane.exe")
linux_program=$(realpath -m "$2")
if [ ! -f "$windows_program" ]; then
  echo "FAIL: no Windows program at $windows_program (cmake --install puts it there)" >&2
  exit 1
fi
[ -x "$linux_program" ] || { echo "FAIL: no Linux program at $linux_program" >&2; exit 1; }
# Debian's own Python, as the other desktop suites use.
python=/usr/bin/python3

source "$here/../support/desktop.sh"
require_commands "$python:python3" xdotool:xdotool openbox:openbox import:imagemagick \
  xwininfo:x11-utils xprop:x11-utils
wine_env=$here/../../scripts/wine-env.sh

start_work
window_manager=
# Wine's processes outlive the program by a moment: its prefix's server ends them before
# the display and the work folder go.
end_suite() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    timeout -k 5 30 wineserver -k 2>/dev/null || true
  fi
  if [ -n "$window_manager" ]; then
    kill "$window_manager" 2>/dev/null || true
    wait "$window_manager" 2>/dev/null || true
  fi
  end_work
}
trap end_suite EXIT

# A fresh prefix for each run, and a home of the run's own: nothing of an earlier run's
# settings carries over, and nothing is written into the user's home.
export HOME="$work/home" SKELVANE_LINUX_RUNTIME="$work/runtime"
mkdir -p "$HOME"
mkdir -m 700 "$SKELVANE_LINUX_RUNTIME"
# shellcheck source=../../scripts/wine-env.sh
source "$wine_env" "$work/wine-prefix"
[ -n "$wine_command" ] || missing "no wine (packages wine and wine64)"
command -v wineserver >/dev/null || missing "no wineserver (package wine64)"
# Made on the run's own display, so that nothing Wine shows meanwhile reaches the caller's.
start_xvfb "$work"
wine_prefix_ready

# The window manager gives a new window the focus and gives it back when a window closes;
# the keys go where it puts the focus. It is up once it has named itself on the root window.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
window_manager=$!
end=$((SECONDS + 60))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  if ! kill -0 "$window_manager" 2>/dev/null || [ $SECONDS -gt $end ]; then
    cat "$work/openbox.log" >&2
    echo "FAIL: openbox did not start" >&2
    exit 1
  fi
  sleep 0.1
done

shots=${SKELVANE_WINDOWS_SHOTS:-$(mktemp -d "${TMPDIR:-/tmp}/skelvane-windows.XXXXXX")}
mkdir -p "$shots"
shots=$(realpath "$shots")
export SKELVANE_WINDOWS_PROGRAM="$windows_program" SKELVANE_LINUX_PROGRAM="$linux_program"
export SKELVANE_WINE_ENV="$wine_env" SKELVANE_WINDOWS_WORK="$work"
export SKELVANE_WINDOWS_SHOTS="$shots"
export PYTHONDONTWRITEBYTECODE=1
cd "$here"
"$python" -m unittest discover -s "$here" -p 'test_*.py' -v
