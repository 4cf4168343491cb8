#!/usr/bin/env bash
# CTest's runner for the Windows test programs (the win64 build's emulator). Seldom, Wine
# ends a program with a non-zero code within milliseconds of its start, before it has
# printed a byte: the program never ran. Such a start is made once more and noted in the
# Wine session's log, which wine-tests.sh shows at the end; whatever a program printed,
# and a second failure, stand as they are.
set -uo pipefail
first=$(mktemp)
wine "$@" 2>&1 | tee "$first"
code=${PIPESTATUS[0]}
if [ "$code" -ne 0 ] && [ ! -s "$first" ]; then
  rm -f "$first"
  note="wine-test-program: Wine ended $(basename "$1") with exit code $code before it printed anything; started once more"
  echo "$note"
  if [ -n "${WINE_SESSION_DIR:-}" ]; then
    echo "$note" >>"$WINE_SESSION_DIR/restarts.log"
  fi
  exec wine "$@"
fi
rm -f "$first"
exit "$code"
