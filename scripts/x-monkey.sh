#!/usr/bin/env bash
# Random user input from outside the program, as a user would give it: the real program on
# a virtual X display of its own, sent clicks, double-clicks, right-clicks, keys and typed
# text by xdotool. The program is started again whenever it ends (the exit question answered
# Yes); an end by a signal or with a failing status is counted as a crash and its last output
# printed. The in-process monkey (tests/reliability/tst_monkey) checks the invariants; this
# one checks that no real X event sequence brings the program down.
#
#   scripts/x-monkey.sh [PROGRAM] [ACTIONS] [SEED]     (default build/skelvane 2000 1)
#
# With the sanitizer build's program (build-asan/skelvane) a memory error, an undefined
# behaviour or a leak at the end of a run counts as a crash.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-build/skelvane}
actions=${2:-2000}
RANDOM=${3:-1}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null ||
    { echo "x-monkey: needs $tool (apt-get install xvfb xdotool)" >&2; exit 2; }
done
[ -x "$program" ] || { echo "x-monkey: no program $program; build it first" >&2; exit 2; }

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(dirname "$here")/tests/reliability/lsan-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

runs=0 crashes=0 ends=0
start() {
  "$program" >"$work/output" 2>&1 &
  pid=$!
  runs=$((runs + 1))
  sleep 0.5
}
keys=(F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 Return Escape space Tab shift+Tab alt+c alt+a
  alt+p alt+l alt+o alt+h alt+i ctrl+x ctrl+i ctrl+a ctrl+v Left Right Up Down Home End
  BackSpace Delete y n)
start
for ((i = 1; i <= actions; i++)); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
      crashes=$((crashes + 1))
      echo "x-monkey: run $runs ended with status $status before action $i:"
      tail -15 "$work/output"
    else
      ends=$((ends + 1))
    fi
    start
  fi
  # The windows open within this part of the screen.
  x=$((180 + RANDOM % 680)) y=$((120 + RANDOM % 560))
  case $((RANDOM % 10)) in
    0 | 1 | 2) xdotool mousemove "$x" "$y" click 1 ;;
    3) xdotool mousemove "$x" "$y" click --repeat 2 --delay 40 1 ;;
    4) xdotool mousemove "$x" "$y" click 3 ;;
    5 | 6 | 7) xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}" ;;
    8) xdotool type --delay 5 "$(head -c 12 /dev/urandom | base64)" ;;
    9) xdotool type --delay 5 "ÆØÅ ᚠᚢᚦ שלום 😀" ;;
  esac
  sleep 0.02
done
echo "x-monkey: $actions actions, $runs runs of the program, $ends ended by the user, $crashes crashes"
[ "$crashes" -eq 0 ]
