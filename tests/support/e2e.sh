# Sourced by the end-to-end scripts: start the real tool under Wine, find its window,
# and close it with Esc as an operator would. Needs a Wine session (DISPLAY, WINEPREFIX).

# At start the real program asks a public echo site for its external address.
if [ "${TARNVALE_PRIVATE_NETWORK:-}" != 1 ]; then
  echo "SKIPPED: no private network namespace: the real program would reach the public echo site"
  exit 77
fi

tool=

fail() { echo "FAIL: $*"; exit 1; }

# Screen places: the centred window's corner 328,191 on the 1024x768 screen plus the
# units' places in the window.
memory=(500 245)         # 编辑框EX1
jar=(567 272)            # 编辑框EX2
save=(661 299)           # 按钮EX3
period=(476 362)         # 编辑框EX3
detection=(384 398)      # 按钮EX2
status='200x40+487+525'  # 按钮EX1
detection_button='80x32+344+382'  # 按钮EX2
detection_label='166x24+514+388'  # 标签EX9
minimise=(665 199)        # the frame's minimise button
background=(400 545)     # the window's own face, below every console

e2e_cleanup_tool() {
  if [ -n "$tool" ]; then
    kill "$tool" 2>/dev/null || true
  fi
}

# A scratch folder in $work; at exit the tool is ended, then every process of the names
# given (what the tool started), and the folder is removed.
e2e_start_work() {  # names of processes to end at exit
  work=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
  e2e_leftovers=("$@")
  trap e2e_finish EXIT
}

e2e_finish() {
  e2e_cleanup_tool
  end_processes "${e2e_leftovers[@]}"
  rm -rf "$work"
}

# Starts folder/Tarnvale.exe with the folder as its working directory; waits for its window.
start_tool() {  # folder
  (cd "$1" && exec wine "$1/Tarnvale.exe" >"$1/tool.log" 2>&1 </dev/null) &
  tool=$!
  window=
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --class tarnvale.exe 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window"
  sleep 0.5
}

# Esc with the pointer over the window (without a window manager keys go where the
# pointer is; a click first takes the activation back from any console); expects exit 0.
close_tool() {
  xdotool mousemove "${background[@]}" click 1
  sleep 0.3
  xdotool key Escape
  local code=0
  for _ in $(seq 1 100); do
    kill -0 "$tool" 2>/dev/null || break
    sleep 0.1
  done
  wait "$tool" || code=$?
  tool=
  [ "$code" -eq 0 ] || fail "exit code $code"
}

# Windows processes of the prefix with that executable name.
count_processes() {  # name
  winedbg --command "info proc" 2>/dev/null | grep -c "'$1'" || true
}

end_processes() {  # name...
  local name
  for name in "$@"; do
    wine taskkill /f /im "$name" >/dev/null 2>&1 || true
  done
}

status_shot() {  # file: the status button 按钮EX1 as shown
  picture "$status" "$1"
}

has_colour() {  # file, colour as RRGGBB hex: some pixel has exactly that colour
  # Not piped into grep -q: its early exit would fail the pipeline under pipefail.
  local colours
  colours=$(convert "$1" -format %c histogram:info:-)
  grep -qi "#$2" <<<"$colours"
}

same_picture() {  # file file
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# The tool's visible X windows, one "x y width height" line each.
shown_windows() {
  local w
  for w in $(xdotool search --onlyvisible --class tarnvale.exe 2>/dev/null || true); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    echo "$X $Y $WIDTH $HEIGHT"
  done
}

wait_for() {  # description, then a command that succeeds when it holds
  local what=$1
  shift
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}

none_shown() { [ -z "$(shown_windows)" ]; }
main_window_centred() { shown_windows | grep -qx '328 191 367 386'; }

# Restart consoles open at the top-left above the tool, and without a window manager a
# click does not raise a window: the tool is raised first, as an operator brings it forward.
minimise_to_tray() {
  xdotool windowraise "$window"
  xdotool mousemove "${minimise[@]}" click 1
  wait_for "window still shown after minimising" none_shown
}

# Sets slot to the centre of the first icon slot of Wine's own tray window (no desktop
# tray under Xvfb). Icons sit in 20 x 20 slots from its left edge; a click before the
# window is mapped is lost, so this waits until it is on view.
find_tray_slot() {
  local tray=
  find_tray() { tray=$(xdotool search --onlyvisible --name 'Wine System Tray' 2>/dev/null | head -1 || true); [ -n "$tray" ]; }
  wait_for "no tray window" find_tray
  xdotool windowraise "$tray"
  eval "$(xdotool getwindowgeometry --shell "$tray")"
  slot=($((X + 10)) $((Y + 10)))
}

picture() {  # geometry, file: that part of the screen
  import -window root -crop "$1" +repage "$2"
}
