#!/usr/bin/env bash
# Runs every Windows test under Wine in a session of its own (Xvfb, prefix, wineserver).
# With --private-network it is already inside a network namespace of its own: loopback is
# brought up for the tests' servers on 127.0.0.1, and the tests that start the real
# program, which asks a public echo site for its address, are told they may run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --private-network ]; then
  ip link set lo up
  export TARNVALE_PRIVATE_NETWORK=1
else
  echo "wine-tests: no private network namespace; tests that run the created handler are skipped"
fi
# shellcheck source=scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start
cd "$root/build/win64"
status=0
ctest --output-on-failure -j "$(nproc)" || status=$?
if [ -s "$WINE_SESSION_DIR/restarts.log" ]; then
  echo "wine-tests: test programs Wine ended before they printed anything, each started once more:"
  cat "$WINE_SESSION_DIR/restarts.log"
fi
exit "$status"
