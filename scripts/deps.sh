#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# As root it installs what is missing; otherwise it names the missing packages and fails.
set -euo pipefail

packages=(
  cmake make ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  qt6-wayland # Qt's Wayland platform, for a desktop without X11
  fonts-liberation2 fonts-osifont fonts-dejavu-core fonts-junicode
  libcups2-dev
)
# Making the Debian package: dpkg-shlibdeps finds its library dependencies; lintian,
# Debian's own checker, checks it (tst_package).
if [ "${1:-}" = "--package" ] || [ "${1:-}" = "--test" ]; then
  packages+=(dpkg-dev file lintian)
fi
if [ "${1:-}" = "--test" ]; then
  # libasan8 and libubsan1: the sanitizer build that make test runs as well.
  packages+=(cups printer-driver-cups-pdf poppler-utils xvfb xauth fonts-noto-color-emoji
    libasan8 libubsan1)
  # The installation's checks: AppStream and desktop-entry validators, a clean Debian 12
  # for the package (scripts/check-deb.sh) and the X tools that watch its windows there.
  packages+=(appstream desktop-file-utils debootstrap x11-utils)
  # The program as a screen reader sees it (tests/atspi): a session bus (dbus-run-session),
  # the accessibility bus and Debian's Python bindings of AT-SPI.
  packages+=(dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi)
  # The program as a blind user hears it (tests/orca): Debian's screen reader, keys typed on
  # the virtual display, and a plain window manager that gives the focus back.
  packages+=(orca xdotool openbox)
  # The program on Wayland (tests/wayland): a headless compositor, keys and screenshots.
  packages+=(sway wtype grim)
  # The windows under the desktops' colour schemes (tests/colours): KDE Plasma's Breeze Dark,
  # Qt's GTK theme and GNOME's dark themes.
  packages+=(kde-style-breeze qt6-gtk-platformtheme gnome-themes-extra)
  # The program on GNOME (tests/gnome): GNOME's compositor, mutter, headless with XWayland,
  # and wmctrl, which asks it to close a window as a task bar does (xdotool types, above).
  packages+=(mutter xwayland wmctrl)
  # The Qt and C++ analysers that CI runs over the sources (scripts/analyse.sh).
  packages+=(clazy clang-tidy)
fi

# The Windows build (make windows, make test-windows): MinGW-w64's cross compiler with POSIX
# threads, which Qt needs; Debian's own source of Qt, fetched with apt-get source (which
# dpkg-dev unpacks); Wine to run the Windows programs, on a virtual display driven by xdotool;
# poppler's pdftotext, the host's, reads the Windows tests' pages back.
if [ "${1:-}" = "--windows" ]; then
  packages=(cmake make ninja-build g++ pkg-config qt6-base-dev libgl-dev
    fonts-liberation2 fonts-osifont fonts-dejavu-core fonts-junicode
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev xz-utils
    wine wine64 xvfb xauth xdotool openbox x11-utils imagemagick python3 poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
