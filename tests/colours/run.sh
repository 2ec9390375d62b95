#!/usr/bin/env bash
# Runs tst_colourschemes on a virtual X display of its own under each colour scheme a user
# of the common desktops may have set, with a home of its own that holds the scheme:
#
# - Qt's own (no desktop), whose measures are the reference for the others;
# - KDE Plasma's Breeze Dark, as Plasma writes it into kdeglobals, read by Qt's own KDE theme;
# - GNOME's dark Adwaita through Qt's GTK theme (qt6-gtk-platformtheme);
# - a high-contrast KDE scheme, white and yellow on black, written below.
#
#   tests/colours/run.sh build/tests/colours/tst_colourschemes
#
# Qt loads the desktops' themes only on a real window system (not on the offscreen
# platform), so the windows are shown on Xvfb. Without the packages the suite is skipped
# (exit 77), except in CI, where it fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

source "$here/../support/desktop.sh"

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
breeze_dark=/usr/share/color-schemes/BreezeDark.colors
[ -r "$breeze_dark" ] || missing "no Breeze Dark colour scheme (package kde-style-breeze)"
installed qt6-gtk-platformtheme || missing "no GTK theme of Qt (package qt6-gtk-platformtheme)"
installed gnome-themes-extra || missing "no dark GNOME themes (package gnome-themes-extra)"

start_work
start_xvfb "$work"
export QT_QPA_PLATFORM=xcb
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Nothing of the caller's desktop: each run names its own.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION \
  QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME WAYLAND_DISPLAY
# In the sanitizer build, a leak is told with its whole stack, through glib's frames too, so
# that the suppressions can name the system library it lies in.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export SKELVANE_REFERENCE="$work/reference"
mkdir "$SKELVANE_REFERENCE"

failed=()
# run NAME LOOK [VARIABLE=VALUE...]: the test program under scheme NAME, whose palette is LOOK
# (light or dark), with the desktop's variables given.
run() {
  local name=$1 look=$2
  shift 2
  echo "== $name"
  env SKELVANE_SCHEME="$name" SKELVANE_SCHEME_LOOK="$look" "$@" "$program" || failed+=("$name")
}

run default light

# Qt's KDE theme reads the scheme from kdeglobals in a KDE 5 session.
kde=(XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5)
cp "$breeze_dark" "$XDG_CONFIG_HOME/kdeglobals"
run breeze-dark dark "${kde[@]}"

rm "$XDG_CONFIG_HOME/kdeglobals"
run adwaita-dark dark XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

# Every group of colours white on black, selections black on yellow.
{
  for group in Window View Button Tooltip Header Complementary; do
    printf '[Colors:%s]\n' "$group"
    printf 'BackgroundNormal=0,0,0\nBackgroundAlternate=0,0,0\n'
    printf 'ForegroundNormal=255,255,255\nForegroundInactive=255,255,255\n'
    printf 'ForegroundActive=255,255,0\nForegroundLink=255,255,0\nForegroundVisited=0,255,255\n'
    printf 'DecorationFocus=255,255,0\nDecorationHover=255,255,0\n\n'
  done
  printf '[Colors:Selection]\nBackgroundNormal=255,255,0\nBackgroundAlternate=255,255,0\n'
  printf 'ForegroundNormal=0,0,0\nForegroundInactive=0,0,0\nForegroundActive=0,0,0\n\n'
  printf '[General]\nColorScheme=SkelvaneHighContrast\n'
} >"$XDG_CONFIG_HOME/kdeglobals"
run high-contrast dark "${kde[@]}"

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAIL: under ${failed[*]}" >&2
  exit 1
fi
