#!/usr/bin/env bash
# Runs the GNOME suite (tests/gnome/test_*.py): the real program as a GNOME user meets it, on
# GNOME's own compositor, mutter, headless with XWayland, offered both Wayland and X11 as a
# GNOME session offers them. Keys are typed with xdotool through XWayland, windows closed by
# mutter when wmctrl asks it as a task bar does, and the texts read through AT-SPI under a
# session bus of its own with the accessibility bus.
#
#   tests/gnome/run.sh build/skelvane
#
# Without those packages the suite is skipped (exit 77), except in CI, where it fails.
# SKELVANE_ATSPI_DEADLINE (seconds, 120 by default) bounds each wait for a condition.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
# Debian's own Python: python3-pyatspi is installed for it alone.
python=/usr/bin/python3
deadline=${SKELVANE_ATSPI_DEADLINE:-120}

source "$here/../support/desktop.sh"
require_commands mutter:mutter Xwayland:xwayland xdotool:xdotool wmctrl:wmctrl
require_accessibility_bus "$python"

start_work
compositor_folder
# mutter runs the session's command once it is up, with the session's addresses in its
# environment, and ends when the command ends: the command writes them, and its own process
# id, whose end ends the session.
cat >"$compositor_dir/session" <<END
#!/bin/sh
echo "\$\$ \$WAYLAND_DISPLAY \$DISPLAY \$XAUTHORITY" >$compositor_dir/ready.part
mv $compositor_dir/ready.part $compositor_dir/ready
exec sleep infinity
END
chmod 755 "$compositor_dir/session"
# With a session bus of its own, as mutter has in a GNOME session.
start_compositor mutter dbus-run-session -- \
  mutter --headless --wayland --virtual-monitor 1280x1024 -- "$compositor_dir/session"
read -r compositor_end socket DISPLAY XAUTHORITY <"$compositor_dir/ready"
export WAYLAND_DISPLAY="$compositor_dir/$socket" DISPLAY XAUTHORITY
export XDG_RUNTIME_DIR="$work/runtime" SKELVANE_PROGRAM_RUNTIME="$work/program-runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$SKELVANE_PROGRAM_RUNTIME"
export SKELVANE_PROGRAM="$program" SKELVANE_ATSPI_DEADLINE="$deadline"
run_suite "$here"
