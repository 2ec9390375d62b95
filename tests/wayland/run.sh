#!/usr/bin/env bash
# Runs the Wayland suite (tests/wayland/test_*.py): the real program through Qt's Wayland
# platform on a headless sway of its own, driven by keys (wtype) and clicks (a virtual
# pointer on sway's seat), its windows read from sway, its texts through AT-SPI under a
# session bus of its own with the accessibility bus.
#
#   tests/wayland/run.sh build/skelvane
#
# Without those packages the suite is skipped (exit 77), except in CI, where it fails.
# SKELVANE_WAYLAND_DEADLINE (seconds, 120 by default) bounds each wait for a condition.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
# Debian's own Python: python3-pyatspi is installed for it alone.
python=/usr/bin/python3
deadline=${SKELVANE_WAYLAND_DEADLINE:-120}

source "$here/../support/desktop.sh"
command -v sway >/dev/null || missing "no sway (package sway)"
command -v swaymsg >/dev/null || missing "no swaymsg (package sway)"
command -v wtype >/dev/null || missing "no wtype (package wtype)"
command -v grim >/dev/null || missing "no grim (package grim)"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  missing "no Qt Wayland platform (package qt6-wayland)"
require_accessibility_bus "$python"

# The suite's own folder (the program's runtime folder, the logs) and sway's runtime
# folder: each run has its own, so runs side by side share no socket.
work=$(mktemp -d)
swaydir=$(mktemp -d)
sway=
cleanup() {
  # The suite has stopped the program and the input devices; sway goes last.
  if [ -n "$sway" ] && kill "$sway" 2>/dev/null; then
    wait "$sway" 2>/dev/null || true
  fi
  rm -rf "$work" "$swaydir"
}
trap cleanup EXIT

# sway refuses to run as root: there it runs as nobody, in a runtime folder of its own.
# The program and the tools, as root, reach its sockets all the same.
as_sway=()
if [ "$(id -u)" -eq 0 ]; then
  as_sway=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# Windows float where the program puts them: tiling would stretch Help over the screen.
# Once up, sway writes its two sockets' addresses (renamed into place: never read half).
cat >"$swaydir/config" <<EOF
xwayland disable
output HEADLESS-1 resolution 1280x1024
focus_follows_mouse no
for_window [shell="xdg_shell"] floating enable
exec echo "\$WAYLAND_DISPLAY \$SWAYSOCK" >$swaydir/ready.part && mv $swaydir/ready.part $swaydir/ready
EOF
chmod 700 "$swaydir"
[ ${#as_sway[@]} -eq 0 ] || chown -R 65534:65534 "$swaydir"

env -i PATH="$PATH" HOME="$swaydir" XDG_RUNTIME_DIR="$swaydir" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${as_sway[@]}" sway -c "$swaydir/config" >"$work/sway.log" 2>&1 &
sway=$!
end=$((SECONDS + ${deadline%.*}))
while [ ! -s "$swaydir/ready" ]; do
  if ! kill -0 "$sway" 2>/dev/null || [ $SECONDS -gt $end ]; then
    cat "$work/sway.log" >&2
    echo "FAIL: sway did not start" >&2
    exit 1
  fi
  sleep 0.1
done
read -r socket SWAYSOCK <"$swaydir/ready"
export WAYLAND_DISPLAY="$swaydir/$socket" SWAYSOCK
unset DISPLAY
export XDG_RUNTIME_DIR="$work/runtime" SKELVANE_PROGRAM_RUNTIME="$work/program-runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$SKELVANE_PROGRAM_RUNTIME"
# In the sanitizer build the leak check is off for this suite alone (the others, offscreen and
# on X11, keep it for the program's own leaks): Qt's Wayland plugin leaves its protocol
# objects to the end of the process, and Qt's AT-SPI bridge a copy of a key event still
# waiting for the registry's answer when a key ends the program. Memory errors and undefined
# behaviour still fail the suite.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
# The program finds the screen reader's setting on the bus, not in Qt's switch.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export SKELVANE_PROGRAM="$program" SKELVANE_WAYLAND_DEADLINE="$deadline"
# No bytecode in the source tree.
export PYTHONDONTWRITEBYTECODE=1
cd "$here"
status=0
dbus-run-session -- "$python" -W ignore::DeprecationWarning -m unittest discover -s "$here" \
  -p 'test_*.py' -v || status=$?
if [ $status -ne 0 ]; then
  echo "--- sway's log:" >&2
  tail -n 30 "$work/sway.log" >&2
fi
exit $status
