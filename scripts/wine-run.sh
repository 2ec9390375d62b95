#!/usr/bin/env bash
# ctest's runner of the cross-built test programs (CMAKE_CROSSCOMPILING_EMULATOR): each runs
# under Wine on Qt's offscreen platform, in the build's own Wine prefix, with Qt's and
# MinGW's libraries on Wine's search path and the program's faces as the offscreen
# platform's font folder.
#
#   wine-run.sh BUILD QT_PREFIX PROGRAM.exe ARGUMENTS...
set -euo pipefail
build=$1 qt=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh" "$build/wine-prefix"
wine_prefix_ready
# Set again whenever this script changes.
settings=$(sha256sum "$0" | cut -c1-16)
if [ "$(cat "$WINEPREFIX/.skelvane-environment" 2>/dev/null)" != "$settings" ]; then
  (
    flock 8
    if [ "$(cat "$WINEPREFIX/.skelvane-environment" 2>/dev/null)" != "$settings" ]; then
      wine_prefix_set QT_QPA_PLATFORM offscreen
      wine_prefix_set QT_QPA_FONTDIR "$(wine_path "$build/windows-fonts")"
      wine_prefix_set QT_FORCE_STDERR_LOGGING 1
      # The tests' files on drive Z:, where the host's pdftotext reads them back.
      mkdir -p "$build/wine-temp"
      wine_prefix_set TEMP "$(wine_path "$build/wine-temp")"
      wine_prefix_set TMP "$(wine_path "$build/wine-temp")"
      wine_prefix_set SKELVANE_PDFTOTEXT "$(wine_path "$(command -v pdftotext || echo /usr/bin/pdftotext)")"
      wine_prefix_set SKELVANE_VERSION "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
      timeout -k 10 60 wineserver -w || true
      echo "$settings" >"$WINEPREFIX/.skelvane-environment"
    fi
  ) 8>"$WINEPREFIX.env.lock"
fi
compiler_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(wine_path "$qt/bin");$(wine_path "$compiler_runtime");$(wine_path /usr/x86_64-w64-mingw32/lib)"
wine_run "${SKELVANE_WINE_TIMEOUT:-600}" "$@"
