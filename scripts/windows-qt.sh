#!/usr/bin/env bash
# Builds Qt for Windows (64-bit, MinGW-w64) from Debian's own source of the Qt that the Linux
# build uses, once, into a cache outside the build folder, and prints the installed prefix on
# its last line. The cache is keyed by Qt's version and this script's content: a second run,
# or CI on the same machine, reuses it; a changed script builds it anew.
#
#   scripts/windows-qt.sh          build if needed, print the prefix
#   scripts/windows-qt.sh --where  print the prefix it would use, build nothing
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "windows-qt: Debian's qt6-base-dev is not installed (scripts/deps.sh --windows)" >&2
  exit 1
fi
key=$(sha256sum "$0" | cut -c1-12)
cache=${SKELVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/skelvane}
prefix="$cache/qt-${version//[^A-Za-z0-9.]/_}-mingw64-$key"

if [ "${1:-}" = "--where" ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# One build at a time: a second run waits for the first and then takes its result.
exec 9>"$cache/.qt-build.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d" "$work/src"
echo "windows-qt: building Qt $version for Windows into $prefix (about 40 minutes on two cores)" >&2

# Debian's source package, through a private apt list whose deb-src lines are the machine's
# own mirrors: the machine's apt set-up is left as it is.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
done
: >"$work/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >>"$work/apt/sources.list"
done
apt_opts=(-o "Dir::Etc::sourcelist=$work/apt/sources.list"
          -o "Dir::Etc::sourceparts=$work/apt/sources.list.d"
          -o "Dir::State::Lists=$work/apt/lists"
          -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
          -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt_opts[@]}" update -qq
(cd "$work/src" && apt-get "${apt_opts[@]}" source -qq "qt6-base=$version" >/dev/null)
src=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$src" ] || { echo "windows-qt: no source of qt6-base $version came" >&2; exit 1; }

# Debian's tarball leaves out Qt's copy of the tablet headers; tablet input is switched off
# below, and nothing else of Windows' tablet interface is compiled.
cat >"$work/mingw64.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
mkdir -p "$prefix"
# Qt's cross toolchain loads this file again when the project is configured.
cp "$work/mingw64.cmake" "$prefix/mingw64.cmake"

# The smallest Qt the program and its tests use: Core, Gui, Widgets, PrintSupport and Test,
# with the windows, offscreen and minimal platforms, the Windows style and UI Automation.
# Direct2D stays on: without it Qt 6.4.2's DirectWrite font code does not link.
mkdir -p "$work/build"
cd "$work/build"
"$src/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
  -release -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-xml \
  -no-feature-concurrent -no-feature-vulkan -no-feature-tabletevent -no-icu \
  -qt-freetype -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -no-pkg-config \
  -nomake examples -nomake tests -- \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 ||
  { tail -n 40 configure.log >&2; exit 1; }
cmake --build . --parallel "$(nproc)" >build.log 2>&1 || { tail -n 60 build.log >&2; exit 1; }
cmake --install . >install.log 2>&1 || { tail -n 20 install.log >&2; exit 1; }

cd "$cache"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
