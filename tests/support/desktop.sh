# What the suites that run the real program on a desktop share (tests/atspi, tests/orca,
# tests/wayland, tests/gnome), sourced by their run.sh.

# Skips the suite (exit 77) for want of `$*`, except in CI, where the want fails it.
missing() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $* (scripts/deps.sh --test installs it)" >&2
    exit 1
  fi
  echo "SKIP: $* (scripts/deps.sh --test installs it)"
  exit 77
}

# Skips the suite (missing) unless each command is there: `command:package` each.
require_commands() {
  local wanted
  for wanted in "$@"; do
    command -v "${wanted%%:*}" >/dev/null || missing "no ${wanted%%:*} (package ${wanted#*:})"
  done
}

# Fails unless the session bus, the accessibility bus and Debian's pyatspi (for `$1`, the
# Python that has it) are there.
require_accessibility_bus() {
  command -v dbus-run-session >/dev/null || missing "no dbus-run-session (package dbus-daemon)"
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing "no accessibility bus (package at-spi2-core)"
  "$1" -c 'import pyatspi' 2>/dev/null || missing "no pyatspi (package python3-pyatspi)"
}

# A folder of the run's own in $work, removed at the end together with the Xvfb that
# start_xvfb starts in it, or the compositor that start_compositor starts.
start_work() {
  work=$(mktemp -d)
  xvfb=
  compositor=
  compositor_dir=
  trap end_work EXIT
}
end_work() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  if [ -n "$compositor" ] && kill "$compositor_end" 2>/dev/null; then
    wait "$compositor" 2>/dev/null || true
  fi
  rm -rf "$work" ${compositor_dir:+"$compositor_dir"}
}

# A compositor of the run's own, in two steps. compositor_folder makes its folder,
# $compositor_dir, its home and runtime folder, for the caller to put its configuration in.
# start_compositor NAME COMMAND... runs COMMAND there with nothing of the caller's
# environment but PATH, as nobody when run as root (a desktop runs as its user, and sway
# refuses root), its log in $work/compositor.log. Once up, the command writes what the
# caller needs into $compositor_dir/ready, renamed into place so that it is never read half
# written; start_compositor waits for it $deadline seconds (120 by default). The compositor
# ends with the process $compositor_end: the compositor itself, unless the caller names the
# session it ends with. Root reaches its sockets all the same.
compositor_folder() {
  compositor_dir=$(mktemp -d)
  chmod 700 "$compositor_dir"
}
start_compositor() {
  local name=$1
  shift
  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$compositor_dir"
  fi
  env -i PATH="$PATH" HOME="$compositor_dir" XDG_RUNTIME_DIR="$compositor_dir" \
    "${as_user[@]}" "$@" >"$work/compositor.log" 2>&1 &
  compositor=$!
  compositor_end=$compositor
  local end=$((SECONDS + ${deadline:-120}))
  while [ ! -s "$compositor_dir/ready" ]; do
    if ! kill -0 "$compositor" 2>/dev/null || [ $SECONDS -gt $end ]; then
      cat "$work/compositor.log" >&2
      echo "FAIL: $name did not start" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# Runs the suite's tests (test_*.py in folder `$1`) with Debian's Python, $python, under a
# session bus of its own, where they start the accessibility bus; exits with their status,
# after a failure with the end of the compositor's log.
run_suite() {
  # The program finds the screen reader's setting on the bus, not in Qt's switch.
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
  # No bytecode in the source tree.
  export PYTHONDONTWRITEBYTECODE=1
  cd "$1"
  local status=0
  dbus-run-session -- "$python" -W ignore::DeprecationWarning -m unittest discover -s "$1" \
    -p 'test_*.py' -v || status=$?
  if [ $status -ne 0 ] && [ -n "$compositor" ]; then
    echo "--- the compositor's log:" >&2
    tail -n 30 "$work/compositor.log" >&2
  fi
  exit $status
}

# Starts Xvfb on a free display, its log in folder `$1`; sets DISPLAY once it accepts
# connections, and `xvfb` to its process id, for the caller to stop.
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
