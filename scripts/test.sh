#!/usr/bin/env bash
# Installs what is missing, builds the three configurations and runs every test:
# natively under the sanitizers, then the Windows build under Wine in Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
started=$SECONDS

"$root/scripts/setup.sh"
echo "setup: $((SECONDS - started)) s"

"$root/scripts/build.sh" native win64 win32 fuzz
"$root/scripts/check-win32.sh" build/win32/bin/Tarnvale.exe
echo "builds: $((SECONDS - started)) s"

failed=0
echo "== native tests (AddressSanitizer, UBSan)"
(cd build/native && ctest --output-on-failure -j "$(nproc)") || failed=1

echo "== fuzz targets (libFuzzer, a few seconds each)"
# Only web/fuzz enables testing in this build, so its tests live there.
ctest --test-dir build/fuzz/web/fuzz --no-tests=error --output-on-failure -j "$(nproc)" || failed=1

echo "== Windows tests under Wine"
# shellcheck source=scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start
(cd build/win64 && ctest --output-on-failure -j "$(nproc)") || failed=1
wine_session_stop
trap - EXIT

echo "suite: $((SECONDS - started)) s"
exit $failed
