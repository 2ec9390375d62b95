#!/usr/bin/env bash
# Installs the Debian package that `make package` made on a clean Debian 12, made here
# with debootstrap, and starts the installed program there: once on Qt's offscreen
# platform through the benchmark probe, which clicks the splash away, casts, analyses and
# opens every information window, and once on a virtual X display, where the splash and
# then the main window must appear (with ImageMagick's import, a screenshot of each is kept).
#
#   scripts/check-deb.sh [BUILD]     (as root; reaches Debian's package mirror)
#
# The package is made afresh from BUILD with cpack. ctest runs it as the test check_deb,
# through scripts/ci-only.sh: only where CI=true.
#
# Downloaded packages are kept in SKELVANE_DEB_CACHE (default /var/cache/skelvane-check-deb)
# for the next run. The clean system is removed at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
cache=${SKELVANE_DEB_CACHE:-/var/cache/skelvane-check-deb}
shots=$build/check-deb
[ "$(id -u)" -eq 0 ] || { echo "check-deb: needs root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || "$here/deps.sh" --test

probe=$build/bench/libskelvane_benchprobe.so
[ -f "$probe" ] || { echo "check-deb: no $probe; build the benchmarks first" >&2; exit 2; }

root=$(mktemp -d "${TMPDIR:-/tmp}/skelvane-debian12.XXXXXX")
packages=$(mktemp -d "${TMPDIR:-/tmp}/skelvane-deb.XXXXXX")
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  for mounted in "$root/tmp/.X11-unix" "$root/var/cache/apt/archives" "$root/proc"; do
    mountpoint -q "$mounted" && umount "$mounted" || true
  done
  rm -rf "$root" "$packages"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

step() { echo "check-deb: $* ($(date +%T))"; }

step "the package, made afresh"
cpack -G DEB -B "$packages" --config "$build/CPackConfig.cmake" >"$packages/cpack.log" 2>&1 ||
  { cat "$packages/cpack.log" >&2; exit 1; }
deb=$(ls "$packages"/skelvane_*_amd64.deb)

step "a clean Debian 12 in $root"
mkdir -p "$cache/debootstrap" "$cache/apt"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" >"$root.log" 2>&1 ||
  { tail -20 "$root.log" >&2; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
mount --bind "$cache/apt" "$root/var/cache/apt/archives"

step "installing $(basename "$deb") with its dependencies"
cp "$deb" "$root/tmp/skelvane.deb"
cp "$probe" "$root/tmp/probe.so"
chroot "$root" apt-get update -qq
chroot "$root" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends /tmp/skelvane.deb >/dev/null
chroot "$root" dpkg-query -W -f='${Status} ${Version}\n' skelvane

step "the installed program on the offscreen platform, through a reading"
report=$(chroot "$root" env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp \
  SKELVANE_BENCH_MODE=reading SKELVANE_BENCH_ROUNDS=3 SKELVANE_BENCH_FD=3 \
  LD_PRELOAD=/tmp/probe.so /usr/bin/skelvane 3>&1 1>/dev/null 2>/dev/null)
echo "$report" | sed 's/^/  /'
grep -q '^peak_kb ' <<<"$report" ||
  { echo "check-deb: the installed program did not get through the reading" >&2; exit 1; }

step "the installed program on a virtual X display"
# Xvfb picks a free display and names it on descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$packages/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$packages/display" ] && break; sleep 0.1; done
display=:$(head -1 "$packages/display")
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
# On the X display: the tests run with QT_QPA_PLATFORM=offscreen, which must not reach it.
chroot "$root" env QT_QPA_PLATFORM=xcb DISPLAY="$display" XDG_RUNTIME_DIR=/tmp /usr/bin/skelvane >"$packages/program.log" 2>&1 &
program_pid=$!
mkdir -p "$shots"

# Waits for a window named "Skelvane" whose size matches a pattern to be mapped.
wait_for_window() {
  local size=$1 what=$2
  # A minute: a loaded machine starts the program slowly.
  for _ in $(seq 600); do
    if xwininfo -display "$display" -root -tree 2>/dev/null | grep '"Skelvane"' | grep -Eq " ${size}\+"; then
      sleep 0.5
      if command -v import >/dev/null; then
        import -display "$display" -window root "$shots/$what.png"
        echo "  $what: shown ($shots/$what.png)"
      else
        echo "  $what: shown"
      fi
      return 0
    fi
    sleep 0.1
  done
  echo "check-deb: the $what window did not appear" >&2
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "check-deb: the program is still running" >&2
  else
    local status=0
    wait "$program_pid" || status=$?
    echo "check-deb: the program ended with status $status" >&2
  fi
  echo "check-deb: the program's output:" >&2
  cat "$packages/program.log" >&2
  xwininfo -display "$display" -root -tree >&2 || true
  return 1
}
wait_for_window 452x450 splash
wait_for_window "522x[0-9]+" "main window"
step "done: the package installs on a clean Debian 12 and the installed program shows its windows"
