#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tarnvale under Wine on this display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ -z "${DISPLAY:-}" ]; then
  echo "run: no display (DISPLAY is not set). Tarnvale is a desktop program: run this from a" >&2
  echo "     graphical session, or start one first, e.g. 'Xvfb :5 & DISPLAY=:5 $0'." >&2
  exit 2
fi
"$root/scripts/setup.sh"
echo "run: building Tarnvale.exe (win64)"
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Tarnvale >/dev/null
export LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The 64-bit build of the same sources: this kernel cannot run the shipped 32-bit one.
exec wine "$root/build/win64/bin/Tarnvale.exe"
