#!/usr/bin/env bash
# The Windows program's folder as `cmake --install` lays it out, checked as Windows would
# take it: every library that the program, its print module and the plugins import is in the
# folder or is one of Windows' own (those of a fresh Wine prefix's system folder); the program
# is a GUI program (no console window) with its icon and version information; no file of
# ours carries a link time stamp; the faces come with their licences.
#
#   tests/windowsfolder/check.sh BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "SKIP: $objdump is missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/Skelvane"
cmake --install "$build" --prefix "$folder" >/dev/null

source "$here/../../scripts/wine-env.sh" "$build/wine-prefix"
wine_prefix_ready
system32="$WINEPREFIX/drive_c/windows/system32"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every import found.
while IFS= read -r -d '' file; do
  while read -r dll; do
    lower=${dll,,}
    if [ -n "$(find "$folder" -maxdepth 1 -iname "$dll" -print -quit)" ]; then continue; fi
    if [ -e "$system32/$lower" ] || [[ $lower == api-ms-win-* ]]; then continue; fi
    fail "${file#$folder/} imports $dll, which is neither in the folder nor Windows' own"
  done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" -iname '*.dll' -print0 -o -iname '*.exe' -print0)

program="$folder/skelvane.exe"
[ -f "$program" ] || fail "skelvane.exe is missing"
[ -f "$folder/skelvane_print.dll" ] || fail "the print module skelvane_print.dll is missing"
[ -f "$folder/platforms/qwindows.dll" ] || fail "Qt's window system plugin is missing"
headers=$("$objdump" -p "$program")
grep -q 'Subsystem.*Windows GUI' <<<"$headers" || fail "skelvane.exe is not a GUI program"
for file in "$program" "$folder/skelvane_print.dll"; do
  grep -q '^Time/Date.*Thu Jan  1 00:00:00 1970' <<<"$("$objdump" -p "$file")" ||
    grep -q '^Time/Date\s*0*$' <<<"$("$objdump" -p "$file")" ||
    fail "$(basename "$file") carries a link time stamp: $(grep '^Time/Date' <<<"$("$objdump" -p "$file")")"
done

# The icon and the version information, read from the program's resources.
python3 - "$program" <<'PY' || fail "the program's resources are not as Windows Explorer should show them"
import struct, sys
data = open(sys.argv[1], 'rb').read()
pe = struct.unpack_from('<I', data, 0x3c)[0]
sections = struct.unpack_from('<H', data, pe + 6)[0]
optional = struct.unpack_from('<H', data, pe + 20)[0]
table = pe + 24 + optional
for i in range(sections):
    name, vsize, vaddr, rawsize, rawptr = struct.unpack_from('<8sIIII', data, table + 40 * i)
    if name.rstrip(b'\0') == b'.rsrc':
        rsrc = data[rawptr:rawptr + rawsize]
        break
else:
    sys.exit('no resources')
# The resource types of the root directory: RT_ICON 3, RT_GROUP_ICON 14, RT_VERSION 16.
named, ids = struct.unpack_from('<HH', rsrc, 12)
types = {struct.unpack_from('<I', rsrc, 16 + 8 * k)[0] for k in range(named, named + ids)}
missing = {3: 'icon', 14: 'icon group', 16: 'version information'}.keys() - types
if missing:
    sys.exit('missing resource types %s' % sorted(missing))
text = rsrc.decode('utf-16-le', 'ignore')
for key, value in (('ProductName', 'Skelvane'), ('ProductVersion', '4.0'),
                   ('FileVersion', '4.0'), ('FileDescription', 'Skelvane rune casting')):
    at = text.find(key)
    if at < 0 or value not in text[at:at + 80]:
        sys.exit('%s is not %s' % (key, value))
print('resources: icon, version information', 'ProductName Skelvane, ProductVersion 4.0')
PY

for face in LiberationSans-Regular.ttf DejaVuSans.ttf osifont.ttf JunicodeTwoBeta-Regular.otf; do
  [ -f "$folder/fonts/$face" ] || fail "the face $face is missing"
done
for licence in fonts-liberation2 fonts-dejavu-core fonts-osifont fonts-junicode; do
  [ -s "$folder/fonts/licences/$licence.txt" ] || fail "the licence of $licence is missing"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures problem(s) in the Windows folder"
  exit 1
fi
echo "The Windows folder is complete: $(find "$folder" -type f | wc -l) files"
