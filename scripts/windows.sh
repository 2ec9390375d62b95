#!/usr/bin/env bash
# The Windows build: Qt for Windows from Debian's source (once, cached: windows-qt.sh), then
# the program cross-built with MinGW-w64 by the project's own CMake, and the folder that runs
# as it is, laid out by `cmake --install`.
#
#   scripts/windows.sh BUILD          the program: BUILD/Skelvane/skelvane.exe
#   scripts/windows.sh BUILD --test   and every test of the Windows build, under Wine
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/windows.sh BUILD [--test]}
test=${2:-}
jobs=$(nproc)

scripts/deps.sh --windows
qt=$(scripts/windows-qt.sh | tail -n1)

if [ ! -f "$build/CMakeCache.txt" ]; then
  # The Windows tests compare the program's windows with the Linux program's, built beside.
  # Optimised as the Linux program is (-O2), without its debugging information.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DSKELVANE_WINDOWS_QT="$qt" -DSKELVANE_LINUX_PROGRAM="$PWD/$build/linux/skelvane" >/dev/null
fi
if [ "$test" = --test ]; then
  # The Linux program, for the comparison of the windows.
  cmake -S . -B "$build/linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    >/dev/null
  cmake --build "$build/linux" --target skelvane skelvane_print -j"$jobs"
  cmake --build "$build" -j"$jobs"
else
  cmake --build "$build" --target skelvane skelvane_print windows_runtime -j"$jobs"
fi
rm -rf "$build/Skelvane"
cmake --install "$build" --prefix "$build/Skelvane" >/dev/null
echo "The Windows program is in $build/Skelvane/ (skelvane.exe beside what it needs)."

if [ "$test" = --test ]; then
  cd "$build"
  exec ctest --output-on-failure -j"$jobs" --timeout 900
fi
