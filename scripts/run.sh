#!/usr/bin/env bash
# Starts the program, or says plainly why it cannot show a window here.
set -euo pipefail
program=${1:-build/skelvane}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
skelvane: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the
program's windows cannot be shown. To run it on a virtual display:

    apt-get install xvfb xauth     # once
    xvfb-run -a -s '-screen 0 1024x768x24' $program

The program has been built as $program.
MSG
  exit 1
fi
exec "$program"
