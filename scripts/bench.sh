#!/usr/bin/env bash
# Runs every benchmark under bench/; each prints its own figures. The window benchmarks run
# on Qt's offscreen platform and, where Xvfb is installed, again on a virtual X display.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
status=0
for program in "$build"/bench/bench_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" || status=1
done
if command -v xvfb-run >/dev/null; then
  for program in "$build"/bench/bench_startup "$build"/bench/bench_reading; do
    echo "== $(basename "$program") under Xvfb"
    xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb "$program" || status=1
  done
fi
exit $status
