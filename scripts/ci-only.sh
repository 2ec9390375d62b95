#!/usr/bin/env bash
# Runs a check that CI runs and a local `make test` does not (a long one, or one that needs
# the network): where CI=true it runs COMMAND; elsewhere it says the check was skipped and
# exits 77, which ctest reports as skipped.
#
#   scripts/ci-only.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ "${CI:-}" != "true" ]; then
  echo "$(basename "$1" .sh): skipped outside CI (CI=true runs it; so does $1 by hand)"
  exit 77
fi
exec "$@"
