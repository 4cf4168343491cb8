#!/usr/bin/env bash
# Starts the real tool under Wine and hides it to the notification area with the frame's
# minimise button. In Wine's own tray window (no desktop tray under Xvfb) a left click on
# the icon brings the window back to the centre, and a right click opens the tray menu
# below the pointer while the window stays hidden. Needs a Wine session (DISPLAY,
# WINEPREFIX). Argument: Tarnvale.exe.
set -euo pipefail
exe=$1
# shellcheck source=tests/support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
e2e_start_work

menu_below_pointer() { shown_windows | awk -v top=$((slot[1] - 5)) '$2 == top { found = 1 } END { exit !found }'; }

cp "$exe" "$work/Tarnvale.exe"
start_tool "$work"
minimise_to_tray

find_tray_slot

xdotool mousemove "${slot[@]}" click 1
wait_for "left click did not bring the window back to 328,191" main_window_centred

minimise_to_tray
xdotool mousemove "${slot[@]}" click 3
wait_for "right click showed no menu below the pointer" menu_below_pointer
main_window_centred && fail "right click showed the window"
# A click elsewhere closes the menu without choosing anything.
xdotool mousemove "${background[@]}" click 1
wait_for "menu still open after a click elsewhere" none_shown

xdotool mousemove "${slot[@]}" click 1
wait_for "window not back after the menu" main_window_centred
close_tool
echo "ok"
