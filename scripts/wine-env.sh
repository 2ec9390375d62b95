# Sourced by the Windows tests: a Wine prefix of their own, made once, in which Qt's
# settings are Windows environment variables (Wine drops every variable whose name begins
# with QT_ on its way in), and every Wine run bounded by a timeout.
#
#   source scripts/wine-env.sh PREFIX_FOLDER
#   wine_prefix_set QT_QPA_PLATFORM offscreen   # a variable of the prefix's user
#   wine_run SECONDS PROGRAM.exe ARGUMENTS...    # exit status of the program; 124 on timeout
#
# Wine's debugger, which would wait for someone at a crash, and its menu builder, which
# would write menus into the home folder, are switched off; so are the browser and .NET
# runtimes it would offer to download into a new prefix.

wine_command=$(command -v wine || command -v wine64 || true)
if [ -z "$wine_command" ] && [ -x /usr/lib/wine/wine64 ]; then
  wine_command=/usr/lib/wine/wine64
fi
export WINEPREFIX=$(realpath -m "$1")
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe,winedbg.exe=d;mscoree,mshtml="
export WINEARCH=win64

# Made once: concurrent runs wait for the first to finish making it.
wine_prefix_ready() {
  [ -n "$wine_command" ] || { echo "wine is not installed (Debian's wine and wine64)" >&2; return 1; }
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 8
    if [ ! -f "$WINEPREFIX/.skelvane-ready" ]; then
      timeout -k 10 300 "$wine_command" wineboot --init >/dev/null 2>&1 || true
      timeout -k 10 60 wineserver -w || true
      [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot made no prefix at $WINEPREFIX" >&2; exit 1; }
      touch "$WINEPREFIX/.skelvane-ready"
    fi
  ) 8>"$WINEPREFIX.lock"
}

wine_prefix_set() {
  timeout -k 10 120 "$wine_command" reg add 'HKCU\Environment' /v "$1" /t REG_SZ /d "$2" /f \
    >/dev/null 2>&1
}

# A Linux path as Windows sees it under Wine (drive Z: is the root).
wine_path() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

wine_run() {
  local seconds=$1
  shift
  timeout -k 10 "$seconds" "$wine_command" "$@"
}
