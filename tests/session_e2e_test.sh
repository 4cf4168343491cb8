#!/usr/bin/env bash
# One whole session with the real tool under Wine, as an operator lives it: start, save
# the script, switch detection on; the test java.exe starts, dies and comes back; hide
# the window to the notification area, switch detection off from the tray menu, bring
# the window back and close it with Esc. The tool ends with exit code 0 and the server
# that it started keeps running.
# Needs a Wine session in a private network namespace. Arguments: Tarnvale.exe, stand_in.exe.
set -euo pipefail
exe=$1
stand_in=$2
# shellcheck source=tests/support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
e2e_start_work java.exe cmd.exe

java_starts() {
  if [ -f "$work/java.exe.log" ]; then grep -c . "$work/java.exe.log" || true; else echo 0; fi
}

cp "$exe" "$work/Tarnvale.exe"
cp "$stand_in" "$work/java.exe"
# The first server dies after 4 s, the one started after it stays.
export TARNVALE_STAND_IN_MS=4000,600000
[ "$(count_processes java.exe)" -eq 0 ] || fail "a java.exe runs already"
start_tool "$work"
picture "$detection_button" "$work/switch-off.png"

xdotool mousemove "${jar[@]}" click 1   # the press clears the hint
sleep 0.3
xdotool type 'server.jar'
xdotool mousemove "${save[@]}" click 1
sleep 0.5
[ -f "$work/重启用.bat" ] || fail "script not saved"

# Under Wine a restart has its console and java.exe up within about a second: 2000 ms
# lets each tick see the one before it complete.
xdotool mousemove "${period[@]}" click 1
sleep 0.3
xdotool key End BackSpace BackSpace BackSpace BackSpace type 2000
xdotool mousemove "${detection[@]}" click 1
sleep 0.5
picture "$detection_button" "$work/switch-on.png"
same_picture "$work/switch-off.png" "$work/switch-on.png" && fail "the switch did not change its caption"

# Started, died, started again, and seen running after each start.
running=
running_again=no
for _ in $(seq 1 120); do
  sleep 0.5
  status_shot "$work/status.png"
  if [ -z "$running" ]; then
    if has_colour "$work/status.png" 00FF00; then
      running=$work/running.png
      cp "$work/status.png" "$running"
    fi
  elif [ "$(java_starts)" -ge 2 ] && same_picture "$running" "$work/status.png"; then
    running_again=yes
    break
  fi
done
echo "java starts: $(java_starts)"
[ -n "$running" ] || fail "the status never showed the server running"
[ "$running_again" = yes ] || fail "the server did not come back and show as running"
[ "$(java_starts)" -eq 2 ] || fail "expected two starts, saw $(java_starts)"

minimise_to_tray
find_tray_slot
xdotool mousemove "${slot[@]}" click 3
# The pop-up's right edge is 5 px left of the pointer and its top 5 px above it; its first
# item is the detection switch.
menu=
find_menu() { menu=$(shown_windows | awk -v top=$((slot[1] - 5)) '$2 == top' | head -1); [ -n "$menu" ]; }
wait_for "right click showed no tray menu" find_menu
read -r menu_x menu_y menu_width _ <<<"$menu"
xdotool mousemove $((menu_x + menu_width / 2)) $((menu_y + 10)) click 1
wait_for "menu still open after choosing the switch" none_shown

xdotool mousemove "${slot[@]}" click 1
wait_for "left click did not bring the window back to 328,191" main_window_centred
# Wine maps the window before it has drawn it on top: wait for the picture.
switched_off() {
  picture "$detection_button" "$work/after-tray.png"
  same_picture "$work/switch-off.png" "$work/after-tray.png"
}
wait_for "detection not switched off from the tray menu" switched_off

close_tool
sleep 3  # more than one period: nothing ticks any more
[ "$(count_processes java.exe)" -ge 1 ] || fail "the server did not outlive the tool"
[ "$(java_starts)" -eq 2 ] || fail "a server was started after detection was switched off"
echo "ok"
