#!/usr/bin/env bash
# Runs every test through ctest on Qt's offscreen platform, beside a CUPS server of its
# own with a PDF queue as the default printer (scripts/cups-test-env.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
cd "$build"
"$here/cups-test-env.sh" ctest --output-on-failure -j"$(nproc)"
