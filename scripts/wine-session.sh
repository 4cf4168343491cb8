# Sourced: a private Xvfb display, Wine prefix and persistent wineserver for one run.
# wine_session_start exports DISPLAY, WINEPREFIX and the Wine settings;
# wine_session_stop ends what it started, by pid and by wineserver -k for this prefix.

wine_session_start() {
  WINE_SESSION_DIR=$(mktemp -d /tmp/tarnvale-wine.XXXXXX)
  export WINE_SESSION_DIR
  export WINEPREFIX="$WINE_SESSION_DIR/prefix"
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export LC_ALL=zh_CN.UTF-8
  # Debian's Wine leaves a socket directory per prefix in the temp directory: keep it ours.
  export TMPDIR="$WINE_SESSION_DIR"

  local n
  for n in $(seq 90 250); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      break
    fi
  done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$WINE_SESSION_DIR/xvfb.log" 2>&1 &
  WINE_SESSION_XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  if [ ! -e "/tmp/.X11-unix/X$n" ]; then
    echo "wine-session: Xvfb did not start on $DISPLAY" >&2
    return 1
  fi

  mkdir -p "$WINEPREFIX"
  wineserver -p
  wineboot -i >"$WINE_SESSION_DIR/wineboot.log" 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >>"$WINE_SESSION_DIR/wineboot.log" 2>&1
}

wine_session_stop() {
  [ -n "${WINE_SESSION_DIR:-}" ] || return 0
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  if [ -n "${WINE_SESSION_XVFB_PID:-}" ]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$WINE_SESSION_DIR"
  unset WINE_SESSION_DIR WINE_SESSION_XVFB_PID
}
