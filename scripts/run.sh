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
# Debian's wine wrapper advises installing wine32, which this kernel cannot run; the 64-bit
# loader, started directly, needs none of it.
export WINELOADER=/usr/lib/wine/wine64
export WINEDEBUG="${WINEDEBUG:-fixme-all}"
prefix=${WINEPREFIX:-$HOME/.wine}

# A new prefix takes some seconds and Wine reports much while it makes it: keep that in a log.
if [ ! -f "$prefix/system.reg" ]; then
  log="$root/build/wine-prefix.log"
  echo "run: preparing the Wine prefix $prefix (first run only); Wine's output goes to $log"
  # The desktop-menu builder is switched off above; drop its start-up entry too, or every
  # start reports that it cannot run it.
  if ! { "$WINELOADER" wineboot -i &&
         "$WINELOADER" reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\RunServices' \
           /v winemenubuilder /f &&
         wineserver -w; } >"$log" 2>&1; then
    echo "run: preparing the Wine prefix failed; the end of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
fi

echo "run: starting the 64-bit build (build/win64) of the same sources; this kernel cannot run the shipped 32-bit one"
exec "$WINELOADER" "$root/build/win64/bin/Tarnvale.exe"
