#!/usr/bin/env bash
# The start-up status and both addresses, with the real, unchanged tool under Wine. In a
# private mount namespace a hosts file sends the echo site's name to 127.0.0.1 and gives
# this machine's name a test address; a local server on port 80 plays the echo site.
# 1. A java.exe runs: the status is green and the address field holds both lines exactly.
# 2. The start page answers after a few seconds and no java.exe runs: the status is red,
#    and the window appears only after that answer.
# 3. No server: the second line is empty and the window comes up all the same.
# 4. Libraries planted beside the program under the names of the system libraries it loads
#    by name, with Wine told to prefer such files: none of them is loaded, and the window
#    comes up with both addresses.
# Needs a Wine session in a private network namespace, as root.
# Arguments: Tarnvale.exe, stand_in.exe, field_text_probe.exe, planted_library.dll.
set -euo pipefail
# shellcheck source=tests/support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
skip() { echo "SKIPPED: $*"; exit 77; }
if [ -z "${E2E_MOUNT_NAMESPACE:-}" ]; then
  [ -f /etc/hosts ] || skip "no /etc/hosts to put the test's hosts file over"
  # Fails where the root is no mount point (a chroot) or namespaces are not allowed.
  unshare -m true 2>/dev/null || skip "no private mount namespace for the test's hosts file"
  exec unshare -m env E2E_MOUNT_NAMESPACE=1 bash "$0" "$@"
fi
exe=$1
stand_in=$2
probe=$3
planted=$4
echo_host=www.ip138.com        # the echo site the program has built in
local_address=192.0.2.44       # never contacted: only what this machine's name resolves to
external_address=203.0.113.7

e2e_start_work java.exe
site=
stop_site() {
  if [ -n "$site" ]; then
    kill "$site" 2>/dev/null || true
    wait "$site" 2>/dev/null || true
    site=
  fi
}
trap 'stop_site; e2e_finish' EXIT

printf '127.0.0.1 localhost\n127.0.0.1 %s\n%s %s\n' "$echo_host" "$local_address" "$(hostname)" >"$work/hosts"
mount --bind "$work/hosts" /etc/hosts 2>/dev/null || skip "the test's hosts file cannot be mounted over /etc/hosts"

start_site() {  # extra arguments of echo_site.py
  : >"$work/site.log"
  python3 "$(dirname "$0")/support/echo_site.py" --log "$work/site.log" --address "$external_address" "$@" &
  site=$!
  for _ in $(seq 1 50); do
    grep -q ready "$work/site.log" && return 0
    sleep 0.1
  done
  fail "echo site did not start"
}

# The address field as GBK bytes in hexadecimal, as the probe prints it.
address_field() {  # local, external
  printf '【本机IP:%s】\r\n【外网IP:%s】' "$1" "$2" | iconv -f UTF-8 -t GBK | od -An -tx1 | tr -d ' \n'
}

expect_field() {  # local, external
  local fields
  fields=$(wine "$probe" 2>/dev/null | tr -d '\r' || true)
  grep -qx "$(address_field "$1" "$2")" <<<"$fields" || fail "no field holds $1 / $2: $fields"
}

run=$work/run
mkdir -p "$run"
cp "$exe" "$run/Tarnvale.exe"
cp "$stand_in" "$run/java.exe"

echo "--- run 1: server running, echo site answering"
(cd "$run" && TARNVALE_STAND_IN_MS=120000 exec wine "$run/java.exe" >/dev/null 2>&1 </dev/null) &
for _ in $(seq 1 100); do
  [ "$(count_processes java.exe)" -ge 1 ] && break
  sleep 0.1
done
start_site
start_tool "$run"
expect_field "$local_address" "$external_address"
status_shot "$work/status.png"
has_colour "$work/status.png" 00FF00 || fail "status not green with java.exe running"
requests=$(grep -v ready "$work/site.log" | cut -d' ' -f2- | tr '\n' '|')
# Each request names the page asked for as its Referer: first the built-in address,
# without a path, then the frame address exactly as the start page gave it.
expected="/ $echo_host http://$echo_host|/framed/address.html $echo_host http://$echo_host/framed/address.html|"
[ "$requests" = "$expected" ] || fail "echo site received: $requests"
close_tool
end_processes java.exe
stop_site

echo "--- run 2: slow echo site, no server"
start_site --delay 4
start_tool "$run"
shown_at=$(date +%s.%N)
answered_at=$(awk '$2 == "/" { print $1 }' "$work/site.log")
[ -n "$answered_at" ] || fail "the start page was never asked for"
awk -v shown="$shown_at" -v answered="$answered_at" 'BEGIN { exit !(shown >= answered) }' ||
  fail "window shown at $shown_at, before the start page was answered at $answered_at"
expect_field "$local_address" "$external_address"
status_shot "$work/status.png"
has_colour "$work/status.png" FF0000 || fail "status not red without java.exe"
close_tool
stop_site

echo "--- run 3: no echo site"
start_tool "$run"
expect_field "$local_address" ""
close_tool

echo "--- run 4: libraries planted beside the program"
libraries=(wsock32.dll wininet.dll shell32.dll)
for library in "${libraries[@]}"; do
  cp "$planted" "$run/$library"
done
not_loaded() {  # library...
  local library
  for library in "$@"; do
    [ ! -e "$run/$library.loaded" ] || fail "the planted $library was loaded"
  done
}
start_site
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}wsock32,wininet,shell32=n,b" start_tool "$run"
not_loaded wsock32.dll wininet.dll
expect_field "$local_address" "$external_address"
# Shell32 is loaded on the first notification-area request.
minimise_to_tray
find_tray_slot
xdotool mousemove "${slot[@]}" click 1
wait_for "the tray icon did not bring the window back" main_window_centred
close_tool
not_loaded "${libraries[@]}"
echo "ok"
