#!/usr/bin/env bash
# Runs the Qt and C++ analysers over a built tree: clazy over every source of ours (the
# program, the tests, the benchmarks and the tools) and clang-tidy over the program's sources.
# Each warning is printed as file:line:column: warning: ... [check], those of Qt's headers and
# of what the build generates (moc's and rcc's output) left out; any warning fails it, and a
# count per folder closes the output.
#
#   scripts/analyse.sh BUILD
#
# BUILD is a configured and built build folder; its compile_commands.json says how each
# source is compiled (the folder is configured again with CMAKE_EXPORT_COMPILE_COMMANDS=ON
# where it has none). A batched build's batch files are taken apart into their sources.
# A false positive is silenced where it is found, with its reason on the same line:
# `// clazy:exclude=CHECK reason` or `// NOLINT(CHECK): reason`.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=$(cd "${1:?usage: scripts/analyse.sh BUILD}" && pwd)
jobs=${JOBS:-$(nproc)}

# clazy's three levels, without these two:
# - function-args-by-value: it asks for small Qt values (QColor, QRect) by value, against
#   Qt's own signatures that the overrides and handlers here must match.
# - ctor-missing-parent-argument: the windows are top-level and owned by their caller; a
#   parent argument nobody passes would only mislead.
clazy_checks=level0,level1,level2,no-function-args-by-value,no-ctor-missing-parent-argument
# And the manual checks that hold here. Each of the others was run once and is left out:
# - qt6-qlatin1stringchar-to-u, qt6-deprecated-api-fixes, qt4-qstring-from-array: porting
#   aids from older Qt (the second also takes QProcess::start(program, arguments) for the
#   deprecated one-string form);
# - reserve-candidates, detaching-member, container-inside-loop: guesses at allocations in
#   code that runs once per command, where the plain loop reads better;
# - raw-environment-function: it asks for qgetenv() where the benchmarks print one variable
#   with printf, before Qt is up, which a QByteArray would only wrap;
# - use-chrono-in-qtimer: a matter of taste (1000 against 1s), not a fault.
clazy_checks+=,assert-with-side-effects,heap-allocated-small-trivial-type,ifndef-define-typo
clazy_checks+=,isempty-vs-count,jni-signatures,qhash-with-char-pointer-key
clazy_checks+=,qproperty-type-mismatch,qrequiredresult-candidates,qstring-varargs,qt-keywords
clazy_checks+=,qt6-fwd-fixes,qt6-header-fixes,qt6-qhash-signature
clazy_checks+=,qvariant-template-instantiation,signal-with-return-value,thread-with-slots
clazy_checks+=,tr-non-literal,unexpected-flag-enumerator-value,unneeded-cast
clazy_checks+=,use-arrow-operator-instead-of-data
tidy_checks='-*,bugprone-*,performance-*,-bugprone-easily-swappable-parameters'

for tool in clazy-standalone clang-tidy python3; do
  command -v "$tool" >/dev/null || { echo "analyse.sh: $tool is missing (scripts/deps.sh --test installs it)" >&2; exit 1; }
done
if [ ! -f "$build/compile_commands.json" ]; then
  echo "== $build has no compile_commands.json: configuring it with CMAKE_EXPORT_COMPILE_COMMANDS=ON"
  cmake -S "$source_dir" -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources to analyse, each with its own command: batch files taken apart, what the build
# generates left out, and GCC's precompiled headers replaced by their text (clang cannot read
# them). It lists the targets whose moc output is not yet made (the benchmarks are built
# only when asked for), which are made here, as the sources include it.
python3 - "$source_dir" "$build" "$work" <<'EOF'
import json, os, re, shlex, sys
source, build, work = sys.argv[1:4]
entries = json.load(open(os.path.join(build, 'compile_commands.json')))
ours = lambda path: path.startswith(source + '/') and not path.startswith(build + '/')
out, autogen, headers = [], set(), {}
for entry in entries:
    args = entry.get('arguments') or shlex.split(entry['command'])
    path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
    # Where the moc output of the entry's target lies; made below where it is missing.
    for arg in args:
        match = re.match(r'-I(.*/([^/]+)_autogen)/include$', arg)
        if match and not os.path.isdir(match.group(1) + '/include'):
            autogen.add(match.group(2) + '_autogen')
    for i, arg in enumerate(args):
        if arg == '-include' and args[i + 1].endswith('cmake_pch.hxx'):
            pch = args[i + 1]
            if pch not in headers:
                headers[pch] = os.path.join(work, 'pch%d.hxx' % len(headers))
                with open(pch) as text, open(headers[pch], 'w') as copy:
                    copy.write(text.read())
            args[i + 1] = headers[pch]
    args = [a for a in args if a != '-Winvalid-pch']
    if re.search(r'/Unity/unity_[^/]*\.cxx$', path):
        files = re.findall(r'^#include "([^"]+)"', open(path).read(), re.M)
    else:
        files = [path]
    for f in files:
        if ours(f):
            out.append({'directory': entry['directory'], 'file': f,
                        'arguments': [f if a == entry['file'] or a == path else a for a in args]})
json.dump(out, open(os.path.join(work, 'compile_commands.json'), 'w'), indent=1)
with open(os.path.join(work, 'sources'), 'w') as listing:
    listing.write(''.join(sorted({e['file'] + '\n' for e in out})))
with open(os.path.join(work, 'autogen'), 'w') as listing:
    listing.write(''.join(t + '\n' for t in sorted(autogen)))
EOF
if [ -s "$work/autogen" ]; then
  echo "== making the moc output of $(wc -l <"$work/autogen") more targets"
  mapfile -t targets <"$work/autogen"
  cmake --build "$build" -j"$jobs" --target "${targets[@]}" >"$work/autogen.log" 2>&1 ||
    { cat "$work/autogen.log"; exit 1; }
fi

# The program's sources, for clang-tidy: all but the tests, the benchmarks and the tools.
grep -v -E "^$source_dir/(tests|bench|tools)/" "$work/sources" >"$work/product" || true

# Runs one analyser on one source; what it finds goes to a file of its own. A compiler error
# (a source the analyser cannot read) is a failure of its own, shown in full.
analyse_one() {
  local tool=$1 file=$2 log
  log="$work/out/$tool/$(echo "$file" | tr / _)"
  case $tool in
    clazy) clazy-standalone -p "$work" --checks="$clazy_checks" \
             --extra-arg=-Wno-unknown-warning-option "$file" >"$log" 2>&1 ;;
    tidy) clang-tidy -p "$work" --quiet --checks="$tidy_checks" \
            --header-filter="^$source_dir/" \
            --extra-arg=-Wno-unknown-warning-option "$file" >"$log" 2>&1 ;;
  esac || true
  if grep -q -E '(^|: )(fatal )?error: ' "$log"; then
    { echo "== $tool could not read $file:"; cat "$log"; } >"$log.error"
  fi
}
export -f analyse_one
export work clazy_checks tidy_checks source_dir
mkdir -p "$work/out/clazy" "$work/out/tidy"
echo "== clazy over $(wc -l <"$work/sources") sources, clang-tidy over $(wc -l <"$work/product") (-j$jobs)"
{ sed 's/^/clazy /' "$work/sources"; sed 's/^/tidy /' "$work/product"; } |
  xargs -P"$jobs" -L1 bash -c 'analyse_one "$0" "$1"'

if compgen -G "$work/out/*/*.error" >/dev/null; then
  cat "$work"/out/*/*.error >&2
  echo "== an analyser could not read a source (above)" >&2
  exit 1
fi

# The warnings of our own sources and headers, once each (a header's are found from every
# source that includes it): clazy's own and clang-tidy's checks, not the compiler's.
# A fix-it clazy cannot make is reported once more at the same place; it is left out.
cat "$work"/out/clazy/* | grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: .*\[-Wclazy-[^]]+\]$' |
  grep -v ': warning: FixIt failed' |
  sed -E 's/\[-Wclazy-([^]]+)\]$/[clazy-\1]/' >"$work/found" || true
cat "$work"/out/tidy/* | grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: .*\[(bugprone|performance)-[^]]+\]$' \
  >>"$work/found" || true
awk -v ours="$source_dir/" -v built="$build/" \
  'index($0, ours) == 1 && index($0, built) != 1 { print substr($0, length(ours) + 1) }' \
  "$work/found" | sort -u -V >"$work/ours"

cat "$work/ours"
count=$(wc -l <"$work/ours")
if [ "$count" -eq 0 ]; then
  echo "== clazy and clang-tidy: no warnings"
  exit 0
fi
echo "== clazy and clang-tidy: $count warnings; by folder:"
sed -E 's|^([^/:]+)[/:].*|\1|' "$work/ours" | sort | uniq -c | sort -rn
exit 1
