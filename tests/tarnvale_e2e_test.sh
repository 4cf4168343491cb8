#!/usr/bin/env bash
# Starts the real tool under Wine and uses it as an operator would: types the memory and
# the jar name, saves, and closes with Esc. Checks the window's place, the saved script's
# bytes and the exit code. Needs a Wine session (DISPLAY, WINEPREFIX). Argument: Tarnvale.exe.
set -euo pipefail
exe=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
tool=
cleanup() {
  [ -n "$tool" ] && kill "$tool" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$exe" "$work/Tarnvale.exe"
(cd "$work" && exec wine "$work/Tarnvale.exe" >"$work/tool.log" 2>&1 </dev/null) &
tool=$!

window=
for _ in $(seq 1 150); do
  window=$(xdotool search --onlyvisible --class tarnvale.exe 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "no window"
sleep 0.5

geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q 'Position: 328,191' <<<"$geometry" || fail "window not centred at 328,191"
grep -q 'Geometry: 367x386' <<<"$geometry" || fail "window not 367x386"

# Screen places: the window's corner 328,191 plus the units' places.
memory=(500 245)  # 编辑框EX1
jar=(567 272)     # 编辑框EX2
save=(661 299)    # 按钮EX3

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

xdotool mousemove 520 380 key Escape
status=0
for _ in $(seq 1 100); do
  kill -0 "$tool" 2>/dev/null || break
  sleep 0.1
done
wait "$tool" || status=$?
tool=
[ "$status" -eq 0 ] || fail "exit code $status"
echo "ok"
