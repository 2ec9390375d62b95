# What the suites that run the real program on a desktop share (tests/atspi, tests/orca,
# tests/wayland), sourced by their run.sh.

# Skips the suite (exit 77) for want of `$*`, except in CI, where the want fails it.
missing() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $* (scripts/deps.sh --test installs it)" >&2
    exit 1
  fi
  echo "SKIP: $* (scripts/deps.sh --test installs it)"
  exit 77
}

# Fails unless the session bus, the accessibility bus and Debian's pyatspi (for `$1`, the
# Python that has it) are there.
require_accessibility_bus() {
  command -v dbus-run-session >/dev/null || missing "no dbus-run-session (package dbus-daemon)"
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing "no accessibility bus (package at-spi2-core)"
  "$1" -c 'import pyatspi' 2>/dev/null || missing "no pyatspi (package python3-pyatspi)"
}

# Starts Xvfb on a free display, its log in folder `$1`; sets DISPLAY once it accepts
# connections, and `xvfb` to its process id, for the caller to stop.
# A folder of the run's own in $work, removed at the end together with the Xvfb that
# start_xvfb starts in it.
start_work() {
  work=$(mktemp -d)
  xvfb=
  trap end_work EXIT
}
end_work() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}

start_xvfb() {
  command -v Xvfb >/dev/null || missing "no Xvfb (package xvfb)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  while [ ! -s "$1/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
      cat "$1/xvfb.log" >&2
      echo "FAIL: Xvfb did not start" >&2
      exit 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(cat "$1/display")"
}
