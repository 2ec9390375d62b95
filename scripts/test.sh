#!/usr/bin/env bash
# Runs every test through ctest on Qt's offscreen platform, beside a CUPS server of its
# own with a PDF queue as the default printer (scripts/cups-test-env.sh): in the given
# build, then once more in a build with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer beside it (BUILD-asan), where a leak or an undefined behaviour
# fails the test that meets it. SKELVANE_SANITIZER_RUN=0 leaves the second pass out (for a
# quick local run; CI always runs it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=${1:-build}
sanitized="$build-asan"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

echo "== the tests in $build"
(cd "$build" && "$here/cups-test-env.sh" ctest --output-on-failure -j"$jobs")

if [ "${SKELVANE_SANITIZER_RUN:-1}" = 0 ] && [ "${CI:-}" != true ]; then
  echo "== the sanitizer pass left out (SKELVANE_SANITIZER_RUN=0)"
  exit 0
fi

echo "== the sanitizer build in $sanitized"
cmake -S "$source_dir" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKELVANE_SANITIZE=ON
cmake --build "$sanitized" -j"$jobs"
echo "== the tests in $sanitized, under AddressSanitizer, LeakSanitizer and UBSan"
# The package tests are left out: a package of an instrumented program means nothing.
(cd "$sanitized" && "$here/cups-test-env.sh" ctest --output-on-failure -j"$jobs" -LE package)
