#!/usr/bin/env bash
# Configures and builds the given presets (default: all three).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(native win64 win32)
for p in "${presets[@]}"; do
  echo "== build $p"
  cmake --preset "$p" >"build-$p.configure.log" 2>&1 || { cat "build-$p.configure.log"; exit 1; }
  rm -f "build-$p.configure.log"
  cmake --build --preset "$p" -j "$(nproc)"
done
