#!/usr/bin/env bash
# Checks that the Debian package is reproducible: the package that BUILD makes (its
# `package` target) is compared byte for byte with the package of a second build, made
# from a clone of the repository's HEAD at another path, later, under another umask, time
# zone and locale. On a difference it names the members and the files that differ.
#
#   scripts/check-reproducible.sh [BUILD]
#
# The second build takes as long as building the program (five minutes or more on two
# cores). ctest runs it as the test check_reproducible, through scripts/ci-only.sh: only
# where CI=true. It compares with HEAD, so run it on a working tree without uncommitted
# changes (CI's fresh clone).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=$(cd "${1:-build}" && pwd)
[ -f "$build/CPackConfig.cmake" ] || { echo "check-reproducible: $build is not configured" >&2; exit 2; }
command -v git >/dev/null || { echo "check-reproducible: needs git" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/skelvane-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

step() { echo "check-reproducible: $* ($(date +%T))"; }

# The path of the package that a `package` target's output names.
package_made() {
  sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$1" | tail -1
}

if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
  echo "check-reproducible: note: $source_dir has uncommitted changes, which the clone of HEAD lacks"
fi
# CMake reads the last commit's date when it configures.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && [ -f "$build/source-date-epoch" ] &&
  [ "$(cat "$build/source-date-epoch")" != "$(git -C "$source_dir" log -1 --format=%ct)" ]; then
  echo "check-reproducible: note: $build was configured before the last commit; configure it again"
fi

step "the package of $build"
cmake --build "$build" --target package >"$work/first.log" 2>&1 || { cat "$work/first.log" >&2; exit 1; }
first=$(package_made "$work/first.log")
[ -f "$first" ] || { cat "$work/first.log" >&2; echo "check-reproducible: no package named" >&2; exit 1; }

# The second build as the first is configured, with its own folders.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# The same generator too: make and Ninja run the compiler from different folders, which the
# debug information records.
config=(-G "$(cached CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)"
        -DSKELVANE_WEB_PAGE="$(cached SKELVANE_WEB_PAGE)")

step "a clone of HEAD, built in $work/src/build under umask 077, TZ=Pacific/Chatham, LC_ALL=C.UTF-8"
(
  umask 077
  export TZ=Pacific/Chatham LC_ALL=C.UTF-8
  git clone --quiet --no-hardlinks "$source_dir" "$work/src"
  # Only what the package holds is built, and CPack is run as the `package` target runs it:
  # that target would build everything first (the tests too, more to build than the program),
  # which adds nothing to the package.
  cmake -S "$work/src" -B "$work/src/build" "${config[@]}"
  cmake --build "$work/src/build" -j"$(nproc)" --target skelvane theme_icons compressed_docs
  cd "$work/src/build" &&
    SOURCE_DATE_EPOCH=$(cat source-date-epoch) cpack --config ./CPackConfig.cmake
) >"$work/second.log" 2>&1 || { tail -50 "$work/second.log" >&2; exit 1; }
second=$(package_made "$work/second.log")
[ -f "$second" ] || { tail -50 "$work/second.log" >&2; echo "check-reproducible: no package named" >&2; exit 1; }

step "comparing"
sha256sum "$first" "$second" | sed 's/^/  /'
if cmp -s "$first" "$second"; then
  step "done: the two packages are the same, byte for byte"
  exit 0
fi

# What differs: the ar members, then in each tar member the entries (names, modes, owners,
# dates) and the files' contents.
for side in first second; do
  mkdir -p "$work/cmp/$side/tree"
  deb=${!side}
  (cd "$work/cmp/$side" && ar x "$deb" && ar tv "$deb" >members)
  for member in "$work/cmp/$side"/*.tar*; do
    name=$(basename "$member")
    tar -tvf "$member" --full-time >"$work/cmp/$side/$name.list"
    mkdir -p "$work/cmp/$side/tree/$name"
    tar -xf "$member" -C "$work/cmp/$side/tree/$name"
  done
done
cd "$work/cmp"
echo "check-reproducible: the packages differ" >&2
diff first/members second/members >&2 || true
for member in $(ar t "$first"); do
  if ! cmp -s "first/$member" "second/$member"; then
    echo "  member $member differs" >&2
    [ -f "first/$member.list" ] && [ -f "second/$member.list" ] &&
      { diff "first/$member.list" "second/$member.list" | sed 's/^/    /' >&2 || true; }
  fi
done
(cd first/tree && find . -type f) | sort | while read -r file; do
  cmp -s "first/tree/$file" "second/tree/$file" || echo "  file ${file#./} differs" >&2
done
exit 1
