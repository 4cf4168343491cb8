#!/usr/bin/env bash
# The shipped program must be a 32-bit PE of at most 512 KB that imports nothing but
# Windows' own DLLs.
set -euo pipefail
exe=${1:?usage: check-win32.sh Tarnvale.exe}
dump=$(i686-w64-mingw32-objdump -p "$exe")
if ! grep -q 'file format pei-i386' <<<"$dump"; then
  echo "check-win32: $exe is not a 32-bit (i386) program" >&2
  exit 1
fi
size=$(stat -c %s "$exe")
if [ "$size" -gt $((512 * 1024)) ]; then
  echo "check-win32: $exe has $size bytes, more than 512 KB (linked with symbols?)" >&2
  exit 1
fi
allowed='^(kernel32|user32|gdi32|shell32|wininet|ws2_32|wsock32|msvcrt|advapi32|comctl32|ole32|msimg32)\.dll$'
bad=0
while read -r dll; do
  if ! grep -qiE "$allowed" <<<"$dll"; then
    echo "check-win32: $exe imports $dll, which Windows does not ship" >&2
    bad=1
  fi
done < <(grep -i 'DLL Name:' <<<"$dump" | awk '{print $3}')
[ $bad -eq 0 ] || exit 1
echo "check-win32: $exe is i386, $size bytes, and imports only: $(grep -i 'DLL Name:' <<<"$dump" | awk '{print $3}' | tr '\n' ' ')"
