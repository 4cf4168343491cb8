#!/usr/bin/env bash
# Start-up time of the tool against a minimal window program: from starting each under
# Wine to its window being mapped on the X display, alternating, ROUNDS rounds (default
# 20), and the median ratio. Runs as root in a private network namespace, Wine session
# included, so the tool's start-up look-ups fail at once and reach no host.
# Needs the win64 build (Tarnvale, minimal_window, prefix_keeper). TOOL, another build of
# Tarnvale.exe, is timed in place of build/win64's: two builds against the same yardstick.
# Usage: startup_bench.sh [ROUNDS [TOOL]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-20}
bin=$root/build/win64/bin
tool_exe=$(realpath -m "${2:-$bin/Tarnvale.exe}")

if [ "${TARNVALE_BENCH_NETNS:-}" != 1 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "startup_bench: needs root for a private network namespace" >&2
    exit 2
  fi
  exec env TARNVALE_BENCH_NETNS=1 unshare -n "$0" "$@"
fi
ip link set lo up

for program in "$tool_exe" "$bin/minimal_window.exe" "$bin/prefix_keeper.exe"; do
  [ -f "$program" ] || { echo "startup_bench: $program missing (build win64 first)" >&2; exit 2; }
done

# shellcheck source=scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start
work=$WINE_SESSION_DIR/bench
mkdir -p "$work"
cc -O2 -o "$work/map_timer" "$root/bench/map_timer.c" -lX11
# Timed as shipped: without symbols or debug information.
x86_64-w64-mingw32-strip -o "$work/Tarnvale.exe" "$tool_exe"
x86_64-w64-mingw32-strip -o "$work/minimal_window.exe" "$bin/minimal_window.exe"
wine "$bin/prefix_keeper.exe" >"$work/keeper.log" 2>&1 &

start() {  # program: milliseconds to its window
  (cd "$work" && ./map_timer "$1.exe" wine "$1.exe")
  sleep 0.5
}

# Untimed first starts fill the caches of the prefix and the fonts.
start Tarnvale >/dev/null
start minimal_window >/dev/null

ratios=()
tools=()
minimals=()
for round in $(seq 1 "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then
    tool=$(start Tarnvale); minimal=$(start minimal_window)
  else
    minimal=$(start minimal_window); tool=$(start Tarnvale)
  fi
  ratio=$(awk -v t="$tool" -v m="$minimal" 'BEGIN { printf "%.2f", t / m }')
  printf 'round %2d: tool %7.1f ms, minimal %7.1f ms, ratio %s\n' "$round" "$tool" "$minimal" "$ratio"
  tools+=("$tool"); minimals+=("$minimal"); ratios+=("$ratio")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { printf '%s\n' "$@" | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo " to " hi }'; }
echo "median: tool $(median "${tools[@]}") ms, minimal $(median "${minimals[@]}") ms"
echo "ratio: median $(median "${ratios[@]}") ($(spread "${ratios[@]}") over $rounds rounds)"
