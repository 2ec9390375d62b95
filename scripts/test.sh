#!/usr/bin/env bash
# Runs every test through ctest on Qt's offscreen platform, beside a CUPS server of its
# own with a PDF queue as the default printer (scripts/cups-test-env.sh): in the given
# build, then once more in a build with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer beside it (BUILD-asan, made while the first tests run), where a
# leak or an undefined behaviour fails the test that meets it. SKELVANE_SANITIZER_RUN=0
# leaves the second pass out (for a quick local run; CI always runs it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=${1:-build}
sanitized="$build-asan"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

sanitizer_pass=1
if [ "${SKELVANE_SANITIZER_RUN:-1}" = 0 ] && [ "${CI:-}" != true ]; then
  sanitizer_pass=0
fi

# The sanitizer build is made while the given build is made and its tests run, at the lowest
# priority, so that it takes only the time they leave the processors idle and they never wait
# for it. Its output goes to a log, shown when it fails.
builder=
log="$sanitized/build.log"
stop_builder() { [ -z "$builder" ] || kill -- -"$builder" 2>/dev/null || true; }
trap stop_builder EXIT
if [ "$sanitizer_pass" = 1 ]; then
  # A new sanitizer build is made by the given build's generator.
  generator=()
  if [ ! -f "$sanitized/CMakeCache.txt" ]; then
    generator=(-G "$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")")
  fi
  # In CI it compiles each source on its own, not in batches, where a source that lacks an
  # include of its own is not covered by another source of its batch that has it.
  batches=ON
  if [ "${CI:-}" = true ]; then
    batches=OFF
  fi
  mkdir -p "$sanitized"
  echo "== the sanitizer build in $sanitized, beside the build and tests in $build (log: $log)"
  set -m # the build in a process group of its own, which stop_builder ends
  nice -n 19 bash -c 'cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
                        -DSKELVANE_SANITIZE=ON "${@:4}" && cmake --build "$2" -j"$3"' \
    sanitizer-build "$source_dir" "$sanitized" "$jobs" -DSKELVANE_BATCHES=$batches \
    "${generator[@]}" >"$log" 2>&1 &
  builder=$!
  set +m
fi

echo "== the build in $build"
cmake --build "$build" -j"$jobs"

echo "== the tests in $build"
(cd "$build" && "$here/cups-test-env.sh" ctest --output-on-failure -j"$jobs")

if [ "$sanitizer_pass" = 0 ]; then
  echo "== the sanitizer pass left out (SKELVANE_SANITIZER_RUN=0)"
  exit 0
fi

echo "== waiting for the sanitizer build in $sanitized"
if ! wait "$builder"; then
  builder=
  tail -n 80 "$log"
  echo "== the sanitizer build failed (all of it in $log)" >&2
  exit 1
fi
builder=
echo "== the tests in $sanitized, under AddressSanitizer, LeakSanitizer and UBSan"
# The package tests are left out: a package of an instrumented program means nothing.
(cd "$sanitized" && "$here/cups-test-env.sh" ctest --output-on-failure -j"$jobs" -LE package)
