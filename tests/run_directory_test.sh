#!/usr/bin/env bash
# The run directory and current directory of a started program: a GBK directory name
# whose characters end in the byte 0x5C, and a program at a drive root, started from
# elsewhere and from a folder of its own drive.
# Needs a Wine session (WINEPREFIX). Argument: the probe program.
set -euo pipefail
probe=$1
: "${WINEPREFIX:?run inside the Wine session}"
work=$(mktemp -d "${TMPDIR:-/tmp}/rundir.XXXXXX")
drive="$WINEPREFIX/dosdevices/t:"
trap 'rm -rf "$work"; rm -f "$drive"' EXIT
failures=0

# check <label> <program, Windows path> <expected run directory> <expected current directory> (UTF-8)
#       [<folder to start from, Unix path>]
check() {
  local label=$1 program=$2 run=$3 current=$4 from=${5:-$PWD}
  local out_unix="$work/out.txt"
  rm -f "$out_unix"
  (cd "$from" && wine "$program" "$(winepath -w "$out_unix" 2>/dev/null)") >/dev/null 2>&1 </dev/null || true
  local expected
  expected=$(printf '%s\n%s\n' "$run" "$current" | iconv -f UTF-8 -t GBK | od -An -tx1)
  local actual
  actual=$( [ -f "$out_unix" ] && od -An -tx1 "$out_unix" || echo missing)
  if [ "$actual" != "$expected" ]; then
    echo "FAIL $label: expected [$expected] got [$actual]"
    failures=$((failures + 1))
  else
    echo "ok   $label"
  fi
}

# 乗 and 俓 are GBK 81 5C and 82 5C: a byte search for the last backslash cuts them.
dir="$work/工具乗俓"
mkdir -p "$dir"
cp "$probe" "$dir/probe.exe"
windir=$(winepath -w "$dir" 2>/dev/null)
check "GBK directory with 0x5C trail bytes" "$windir\\probe.exe" "$windir" "$windir"

mkdir -p "$work/root"
cp "$probe" "$work/root/probe.exe"
ln -sfn "$work/root" "$drive"
check "drive root" 'T:\probe.exe' 'T:' 'T:\'
# "T:" alone names the drive's current folder, here T:\sub, not its root.
mkdir -p "$work/root/sub"
check "drive root, started from a folder of that drive" 'T:\probe.exe' 'T:' 'T:\' "$work/root/sub"

[ "$failures" -eq 0 ]
