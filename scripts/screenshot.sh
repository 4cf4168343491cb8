#!/usr/bin/env bash
# Runs Tarnvale under a private Xvfb and saves the window as docs/window.png. The run has
# a network and mount namespace of its own (as root): a local server plays the echo site
# and a hosts file gives this machine's name an example address, so both address lines
# show example values and nothing leaves the machine.
# Usage: scripts/screenshot.sh [build dir, default build/win64]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/win64}
exe="$build/bin/Tarnvale.exe"
[ -f "$exe" ] || { echo "screenshot: $exe is missing; build the win64 preset first" >&2; exit 1; }
if [ -z "${SCREENSHOT_NAMESPACE:-}" ]; then
  exec unshare -n -m env SCREENSHOT_NAMESPACE=1 bash "$0" "$build"
fi
ip link set lo up

source "$root/scripts/wine-session.sh"
site=
stop() {
  [ -z "$site" ] || kill "$site" 2>/dev/null || true
  wine_session_stop
}
trap stop EXIT
wine_session_start

printf '127.0.0.1 localhost\n127.0.0.1 www.ip138.com\n192.168.1.20 %s\n' "$(hostname)" >"$WINE_SESSION_DIR/hosts"
mount --bind "$WINE_SESSION_DIR/hosts" /etc/hosts
python3 "$root/tests/support/echo_site.py" --log "$WINE_SESSION_DIR/site.log" --address 203.0.113.7 &
site=$!

# A copy of its own, so the run directory (and any saved script) is not the build's.
run_dir="$WINE_SESSION_DIR/run"
mkdir -p "$run_dir"
cp "$exe" "$run_dir/"
(cd "$run_dir" && exec wine "$run_dir/Tarnvale.exe" >"$WINE_SESSION_DIR/tool.log" 2>&1) &
tool=$!

# The window is 367 x 386, centred on the 1024 x 768 screen.
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --class tarnvale.exe >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 2
mkdir -p "$root/docs"
import -window root -crop 367x386+328+191 +repage "$root/docs/window.png"
xdotool mousemove 511 384 key Escape
wait "$tool" || true
echo "screenshot: $root/docs/window.png"
