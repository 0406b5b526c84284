# A private X desktop for end-to-end tests: Xvfb with a real window manager
# (openbox), and the few helpers every such test needs. Source it, then call
# desktop_start. Every wait is bounded; a failed check ends the test.

desktop_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop_check() { # desktop_check "what" command...
  local what=$1
  shift
  "$@" || desktop_fail "$what"
}

desktop_start() {
  local n
  for n in $(seq 101 199); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break
  done
  export DISPLAY=:$n
  DESKTOP_SCRATCH=$(mktemp -d)
  Xvfb "$DISPLAY" -screen 0 "${DESKTOP_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    >"$DESKTOP_SCRATCH/xvfb.log" 2>&1 &
  DESKTOP_XVFB=$!
  local i
  for i in $(seq 500); do
    [[ -e /tmp/.X11-unix/X$n ]] && xdpyinfo >/dev/null 2>&1 && break
    sleep 0.01
  done
  xdpyinfo >/dev/null 2>&1 || desktop_fail "Xvfb did not start on $DISPLAY"
  # A config of its own, so nothing of the user's desktop leaks in.
  HOME=$DESKTOP_SCRATCH openbox --sm-disable >"$DESKTOP_SCRATCH/openbox.log" 2>&1 &
  DESKTOP_WM=$!
  for i in $(seq 500); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.01
  done
  trap desktop_stop EXIT
}

desktop_stop() {
  [[ -n ${DESKTOP_WM:-} ]] && kill "$DESKTOP_WM" 2>/dev/null
  [[ -n ${DESKTOP_XVFB:-} ]] && kill "$DESKTOP_XVFB" 2>/dev/null
  wait 2>/dev/null
  [[ -n ${DESKTOP_SCRATCH:-} ]] && rm -rf "$DESKTOP_SCRATCH"
  return 0
}

# Prints the id of the mapped window with this exact title; fails after the
# timeout (seconds, default 10). Polls every 10 ms.
desktop_wait_window() {
  local title=$1 timeout=${2:-10} id i
  for i in $(seq $((timeout * 100))); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.01
  done
  desktop_fail "no window '$title' within ${timeout}s"
}

# True while a mapped window with this exact title exists.
desktop_has_window() {
  [[ -n $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) ]]
}

# Waits until no mapped window has this title.
desktop_wait_gone() {
  local title=$1 timeout=${2:-10} i
  for i in $(seq $((timeout * 100))); do
    desktop_has_window "$title" || return 0
    sleep 0.01
  done
  desktop_fail "window '$title' still there after ${timeout}s"
}

# Waits for a child process to end and leaves its exit status in
# DESKTOP_STATUS; fails when it is still running after the timeout. Not for
# use in $(...): only the shell that started the process can wait for it.
desktop_wait_exit() {
  local pid=$1 timeout=${2:-10} i
  for i in $(seq $((timeout * 100))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      DESKTOP_STATUS=0
      wait "$pid" || DESKTOP_STATUS=$?
      return 0
    fi
    sleep 0.01
  done
  kill -9 "$pid" 2>/dev/null
  desktop_fail "process $pid still running after ${timeout}s"
}

# The client size of a window as WIDTHxHEIGHT.
desktop_client_size() {
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# A real click at a point of a window's client area, in pixels.
desktop_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Gives a window the input focus and sends it real key strokes.
desktop_keys() {
  local id=$1
  shift
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  xdotool key --delay 30 "$@"
}

# Writes a window's picture as PNG.
desktop_shot() {
  import -window "$1" "$2"
}
