#!/usr/bin/env bash
# Detection as an operator uses it, with the real tool under Wine:
# 1. A folder holding the tool and a test java.exe that records its command line and
#    ends after a few seconds. Save the script (1024, server.jar), set the period, switch
#    detection on: the script starts java.exe in a new console, the status turns green,
#    and once java.exe has ended a tick ends the waiting console and starts the script
#    again: the log shows the java command at least twice, and the consoles do not pile up.
# 2. A folder with no saved script: every tick shows the restarting status and starts
#    nothing.
# Needs a Wine session (DISPLAY, WINEPREFIX). Arguments: Tarnvale.exe, stand_in.exe.
set -euo pipefail
exe=$1
stand_in=$2
# shellcheck source=tests/support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
e2e_start_work java.exe cmd.exe

set_period_and_switch_on() {  # milliseconds
  # The pointer stays over the window: without a window manager, keys go where it is.
  xdotool mousemove "${period[@]}" click 1
  sleep 0.3
  xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace type "$1"
  xdotool mousemove "${detection[@]}" click 1
}

echo "--- run 1: server restarted through the script"
run=$work/with-script
mkdir -p "$run"
cp "$exe" "$run/Tarnvale.exe"
cp "$stand_in" "$run/java.exe"
export TARNVALE_STAND_IN_MS=4000
[ "$(count_processes cmd.exe)" -eq 0 ] || fail "a cmd.exe runs already"
start_tool "$run"
xdotool mousemove "${jar[@]}" click 1   # the press clears the hint
sleep 0.3
xdotool type 'server.jar'
xdotool mousemove "${save[@]}" click 1
sleep 0.5
[ "$(stat -c %s "$run/重启用.bat")" -eq 70 ] || fail "script not saved"

# Under Wine the console and java.exe start within about a second of a restart (measured:
# 0.8 s), and WaitForInputIdle does not wait for them: 2000 ms leaves room for that.
set_period_and_switch_on 2000
green=no
most_consoles=0
for _ in $(seq 1 120); do
  sleep 0.5
  status_shot "$work/status.png"
  has_colour "$work/status.png" 00FF00 && green=yes
  consoles=$(count_processes cmd.exe)
  [ "$consoles" -gt "$most_consoles" ] && most_consoles=$consoles
  runs=$(grep -c . "$run/java.exe.log" 2>/dev/null || true)
  [ "$green" = yes ] && [ "${runs:-0}" -ge 3 ] && break
done
echo "java runs: ${runs:-0}, status seen green: $green, most consoles at once: $most_consoles"
[ "$green" = yes ] || fail "status never showed the running colour"
[ "${runs:-0}" -ge 2 ] || fail "java.exe was not started again"
if grep -v -- '-Xms1024M -Xmx1024M -jar server.jar' "$run/java.exe.log"; then
  fail "java.exe started with another command line"
fi
# Each restart ends the console left waiting at pause before it starts the next one: one
# console, two for a moment while the ended one goes. Without that, three restarts leave three.
[ "$most_consoles" -le 2 ] || fail "consoles pile up: $most_consoles"
close_tool
end_processes java.exe cmd.exe
unset TARNVALE_STAND_IN_MS

echo "--- run 2: no saved script"
run=$work/no-script
mkdir -p "$run"
cp "$exe" "$run/Tarnvale.exe"
start_tool "$run"
set_period_and_switch_on 3000
sleep 0.5  # the switch has been drawn; the first tick is 3 s away
status_shot "$work/switched-on.png"
changed=no
for _ in $(seq 1 60); do  # the first tick comes 3 s after switching on
  sleep 0.5
  status_shot "$work/first-tick.png"
  if ! same_picture "$work/switched-on.png" "$work/first-tick.png"; then changed=yes; break; fi
done
[ "$changed" = yes ] || fail "no tick changed the status"
sleep 7  # two more ticks
status_shot "$work/later-tick.png"
same_picture "$work/first-tick.png" "$work/later-tick.png" || fail "a later tick showed another status"
[ "$(count_processes cmd.exe)" -eq 0 ] || fail "a console was started without a script"
close_tool
echo "ok"
