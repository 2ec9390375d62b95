#!/usr/bin/env bash
# Runs a command beside a CUPS server of its own, whose one printer, a virtual PDF queue,
# is the default; the server is stopped and its files removed when the command ends.
#
#   scripts/cups-test-env.sh COMMAND [ARGUMENT...]
#
# The command finds the server through CUPS_SERVER (a socket in a private folder, so the
# system's own CUPS, if any, is neither used nor disturbed), the queue's name through
# SKELVANE_TEST_PRINTER and the folder where the queue writes its PDF files through
# SKELVANE_TEST_PDF_DIR. The server and the queue's backend must run as root; for anyone
# else the command runs without them and the printing tests say that they were skipped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
backend=/usr/lib/cups/backend/cups-pdf
if ! command -v cupsd lpadmin lpstat pdftotext >/dev/null || [ ! -x "$backend" ] || [ ! -f "$ppd" ]; then
  "$here/deps.sh" --test
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "cups-test-env: not root, so no CUPS server of our own; the printing tests will be skipped." >&2
  exec "$@"
fi

queue=skelvane_test
# cups-pdf reads its settings only from /etc/cups; an instance named in the device address
# reads /etc/cups/cups-pdf-INSTANCE.conf, so each run gets a file of its own there.
instance="skelvanetest$$"
pdfconf="/etc/cups/cups-pdf-$instance.conf"
root=$(mktemp -d "${TMPDIR:-/tmp}/skelvane-cups.XXXXXX")
cupsd_pid=

stop() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -f "$pdfconf"
  rm -rf "$root"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The scheduler drops to the lp group for filters, which must reach the spool and temp folders.
chmod 755 "$root"
mkdir -p "$root"/{spool,cache,state,tmp,log,pdf,pdfspool}
chgrp lp "$root/spool" "$root/cache" "$root/tmp"
chmod 0710 "$root/spool"
chmod 0770 "$root/cache"
chmod 1770 "$root/tmp"

cat >"$root/cups-files.conf" <<EOF
ServerRoot $root
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/tmp
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
Printcap $root/printcap
SystemGroup root
EOF

# Only a socket in our own folder: nobody else can reach this server, so it needs no
# authentication, and the tests may disable, reject and restore the queue.
cat >"$root/cupsd.conf" <<EOF
LogLevel info
Listen $root/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF

cat >"$pdfconf" <<EOF
Out $root/pdf
AnonDirName $root/pdf
Spool $root/pdfspool
Log $root/log
EOF

cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
cupsd_pid=$!

export CUPS_SERVER="$root/cups.sock"
for _ in $(seq 100); do
  if lpstat -r 2>/dev/null | grep -q 'scheduler is running'; then
    break
  fi
  if ! kill -0 "$cupsd_pid" 2>/dev/null; then
    echo "cups-test-env: the CUPS server did not start:" >&2
    cat "$root/log/cupsd.out" "$root/log/error_log" >&2 2>/dev/null || true
    exit 1
  fi
  sleep 0.1
done
if ! lpstat -r 2>/dev/null | grep -q 'scheduler is running'; then
  echo "cups-test-env: the CUPS server does not answer on $CUPS_SERVER" >&2
  exit 1
fi

# Without the pdftocairo renderer the text of the PDF that the queue writes reads back
# as garbage.
if ! said=$(lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" \
  -o pdftops-renderer-default=pdftocairo 2>&1 && lpadmin -d "$queue" 2>&1); then
  echo "cups-test-env: the PDF queue could not be set up: $said" >&2
  exit 1
fi

export SKELVANE_TEST_PRINTER="$queue"
export SKELVANE_TEST_PDF_DIR="$root/pdf"
echo "cups-test-env: CUPS server on $CUPS_SERVER, default printer $queue writing to $SKELVANE_TEST_PDF_DIR"

status=0
"$@" || status=$?
exit $status
