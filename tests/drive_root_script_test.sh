#!/usr/bin/env bash
# A program in the root of a drive saves its script as "X:\重启用.bat": the watchdog's
# actions run from a drive letter mapped to a scratch folder.
# Usage: DriveRootScriptTest.sh <folder holding handler_runner.exe>; needs the Wine session.
set -euo pipefail
bin=$1
: "${WINEPREFIX:?run inside the Wine session}"

letter=
for candidate in t u v w x y; do
  if [ ! -e "$WINEPREFIX/dosdevices/$candidate:" ]; then letter=$candidate; break; fi
done
[ -n "$letter" ] || { echo "no free drive letter"; exit 1; }
root=$(mktemp -d)
trap 'rm -f "$WINEPREFIX/dosdevices/$letter:"; rm -rf "$root"' EXIT
ln -s "$root" "$WINEPREFIX/dosdevices/$letter:"
cp "$bin/handler_runner.exe" "$root/"
drive=${letter^^}

wine "$drive:\\handler_runner.exe" path >"$root/path.out" 2>"$root/stderr.log"
printf '%s:\\重启用.bat' "$drive" | iconv -f UTF-8 -t GBK >"$root/path.expected"
cmp "$root/path.out" "$root/path.expected" || { echo "script path differs"; od -c "$root/path.out"; exit 1; }

wine "$drive:\\handler_runner.exe" save 1024 server.jar >/dev/null 2>>"$root/stderr.log"
printf '@echo off\r\n:MAIN\r\ncls\r\njava -Xms1024M -Xmx1024M -jar server.jar\r\npause' >"$root/script.expected"
cmp "$root/重启用.bat" "$root/script.expected" || { echo "script at the drive root differs"; exit 1; }
echo "drive root: $drive:\\ script path and bytes as expected"
