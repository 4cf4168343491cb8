#!/usr/bin/env bash
# Fails when a folder of the program includes from a folder above it: each may include
# only from itself and the folders before it in this order (tests/ may include anything).
# A folder of the list that is missing fails too, so a rename cannot pass unchecked.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
layers=(base text skin runtime web watchdog)
failed=0
for i in "${!layers[@]}"; do
  folder=${layers[$i]}
  if [ ! -d "$root/$folder" ]; then
    echo "check-layers: folder $folder/ is missing"
    failed=1
    continue
  fi
  allowed=("${layers[@]:0:$((i + 1))}")
  pattern="#include \"($(IFS='|'; echo "${allowed[*]}"))/"
  while IFS= read -r line; do
    echo "check-layers: ${line#"$root"/}"
    failed=1
  done < <(grep -rnE '^#include "[a-z]+/' "$root/$folder" | grep -vE "^[^:]+:[0-9]+:$pattern" || true)
done
[ "$failed" -eq 0 ] && echo "check-layers: ${layers[*]}, each including only from those before it"
exit "$failed"
