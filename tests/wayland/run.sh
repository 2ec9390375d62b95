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
require_commands sway:sway swaymsg:sway wtype:wtype grim:grim
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  missing "no Qt Wayland platform (package qt6-wayland)"
require_accessibility_bus "$python"

# The suite's own folder (the program's runtime folder, the logs) and sway's runtime
# folder: each run has its own, so runs side by side share no socket. The suite stops the
# program and the input devices; sway goes last.
start_work
compositor_folder

# Windows float where the program puts them: tiling would stretch Help over the screen.
# Once up, sway writes its two sockets' addresses.
cat >"$compositor_dir/config" <<EOF
xwayland disable
output HEADLESS-1 resolution 1280x1024
focus_follows_mouse no
for_window [shell="xdg_shell"] floating enable
exec echo "\$WAYLAND_DISPLAY \$SWAYSOCK" >$compositor_dir/ready.part && mv $compositor_dir/ready.part $compositor_dir/ready
EOF
start_compositor sway env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$compositor_dir/config"
read -r socket SWAYSOCK <"$compositor_dir/ready"
export WAYLAND_DISPLAY="$compositor_dir/$socket" SWAYSOCK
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
export SKELVANE_PROGRAM="$program" SKELVANE_WAYLAND_DEADLINE="$deadline"
run_suite "$here"
