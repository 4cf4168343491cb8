#!/usr/bin/env bash
# Starts the real tool under Wine and uses it as an operator would: types the memory and
# the jar name, saves, and closes with Esc. Checks the window's place, the saved script's
# bytes and the exit code. Needs a Wine session (DISPLAY, WINEPREFIX). Argument: Tarnvale.exe.
set -euo pipefail
exe=$1
# shellcheck source=tests/support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
e2e_start_work

cp "$exe" "$work/Tarnvale.exe"
start_tool "$work"

geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q 'Position: 328,191' <<<"$geometry" || fail "window not centred at 328,191"
grep -q 'Geometry: 367x386' <<<"$geometry" || fail "window not 367x386"

# The pointer stays over the window: without a window manager, keys go where it is.
xdotool mousemove "${memory[@]}" click 1
sleep 0.3
xdotool key End BackSpace BackSpace BackSpace BackSpace type 2048
xdotool mousemove "${jar[@]}" click 1   # a press in the field clears the hint
sleep 0.3
xdotool type 'my server.jar'
xdotool mousemove "${save[@]}" click 1
sleep 0.5

script="$work/重启用.bat"
[ -f "$script" ] || fail "no restart script"
expected=$(printf '@echo off\r\n:MAIN\r\ncls\r\njava -Xms2048M -Xmx2048M -jar my server.jar\r\npause' | od -An -tx1)
actual=$(od -An -tx1 "$script")
[ "$actual" = "$expected" ] || fail "script bytes: $actual"

close_tool
echo "ok"
