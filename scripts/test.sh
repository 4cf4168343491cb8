#!/usr/bin/env bash
# Installs what is missing, builds the four presets (native, win64, win32, fuzz) and runs
# every test: natively under the sanitizers, then the Windows build under Wine in Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
started=$SECONDS

"$root/scripts/setup.sh"
echo "setup: $((SECONDS - started)) s"

"$root/scripts/build.sh" native win64 win32 fuzz
"$root/scripts/check-win32.sh" build/win32/bin/Tarnvale.exe
"$root/scripts/check-layers.sh"
echo "builds: $((SECONDS - started)) s"

failed=0
echo "== native tests (AddressSanitizer, UBSan)"
(cd build/native && ctest --output-on-failure -j "$(nproc)") || failed=1

echo "== fuzz targets (libFuzzer, a few seconds each)"
# Only web/fuzz enables testing in this build, so its tests live there.
ctest --test-dir build/fuzz/web/fuzz --no-tests=error --output-on-failure -j "$(nproc)" || failed=1

echo "== Windows tests under Wine"
# The whole Wine session, wineserver included, in a network namespace with only loopback:
# Wine opens sockets in the wineserver, so nothing less keeps the tests off the network.
if unshare -n true 2>/dev/null; then
  unshare -n "$root/scripts/wine-tests.sh" --private-network || failed=1
else
  "$root/scripts/wine-tests.sh" || failed=1
fi

echo "suite: $((SECONDS - started)) s"
exit $failed
