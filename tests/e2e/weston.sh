# A private Wayland desktop for end-to-end tests: weston with XWayland, the
# way a Wayland session offers both. Source it after desktop.sh, then call
# weston_start.
#
# weston runs on its X11 backend inside a private Xvfb: its headless backend
# has no seat, and XWayland 22 without a seat dies on the first XTest motion
# (segfault) and sends clicks to its root, so no real input reaches a client.
# With the X11 backend, XTest on XWayland reaches the game as a player's
# pointer does.

# Starts the desktop; sets WESTON_RUNTIME (its XDG_RUNTIME_DIR), WESTON_SOCKET
# (its WAYLAND_DISPLAY) and WESTON_X (XWayland's DISPLAY), and points DISPLAY,
# which the desktop_ helpers use, at XWayland.
weston_start() {
  desktop_start
  trap 'weston_stop; desktop_stop' EXIT
  WESTON_RUNTIME=$DESKTOP_SCRATCH/runtime
  mkdir -m 700 "$WESTON_RUNTIME"
  # A name of its own, so that a socket left by anything else is never taken.
  WESTON_SOCKET=bingo-wayland-$$
  local log=$DESKTOP_SCRATCH/weston.log line i
  HOME=$DESKTOP_SCRATCH XDG_RUNTIME_DIR=$WESTON_RUNTIME \
    weston --no-config --backend=x11-backend.so --width=1024 --height=768 --xwayland \
    --socket="$WESTON_SOCKET" --log="$log" >"$DESKTOP_SCRATCH/weston.out" 2>&1 &
  WESTON_PID=$!
  # weston picks XWayland's display number and names it in its log.
  for i in $(seq 2000); do
    line=$(grep -o 'xserver listening on display :[0-9]*' "$log" 2>/dev/null) && break
    kill -0 "$WESTON_PID" 2>/dev/null || desktop_fail "weston ended: $(cat "$log" "$DESKTOP_SCRATCH/weston.out")"
    sleep 0.01
  done
  [[ -n $line ]] || desktop_fail "weston named no XWayland display within 20s"
  [[ -S $WESTON_RUNTIME/$WESTON_SOCKET ]] || desktop_fail "weston listens on no socket $WESTON_SOCKET"
  WESTON_X=${line##* }
  export DISPLAY=$WESTON_X
  # XWayland starts on the first X client, and is ready once weston's window
  # manager has named itself on its root.
  timeout 20 xdpyinfo >/dev/null 2>&1 || desktop_fail "XWayland does not answer on $DISPLAY"
  for i in $(seq 2000); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.01
  done
  desktop_fail "weston's window manager is not running on XWayland $DISPLAY"
}

weston_stop() {
  local i
  [[ -n ${WESTON_PID:-} ]] || return 0
  # A clean end takes XWayland's lock and socket away with it.
  kill "$WESTON_PID" 2>/dev/null || true
  for i in $(seq 500); do
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.01
  done
  kill -9 "$WESTON_PID" 2>/dev/null || true
  return 0
}

# The environment of a program started in this Wayland session, as a
# desktop's launcher gives it: both displays, and no platform chosen.
weston_session() {
  WESTON_SESSION=(env -u QT_QPA_PLATFORM "XDG_RUNTIME_DIR=$WESTON_RUNTIME"
                  "WAYLAND_DISPLAY=$WESTON_SOCKET" "DISPLAY=$WESTON_X" XDG_SESSION_TYPE=wayland)
}

# Asks the window manager to add or remove states of a window, as a pager or
# a task bar does: an EWMH _NET_WM_STATE client message to the root.
weston_wm_state() { # weston_wm_state WINDOW add|remove ATOM [ATOM]
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/wm_state.py" "$@" ||
    desktop_fail "could not send _NET_WM_STATE $2 ${*:3} to window $1"
}

# Waits until a window's _NET_WM_STATE holds (has) or lacks (lacks) an atom.
weston_wait_state() { # weston_wait_state WINDOW has|lacks ATOM TIMEOUT
  local window=$1 want=$2 atom=$3 timeout=$4 end
  end=$(desktop_deadline "$timeout")
  while (($(date +%s%3N) < end)); do
    if desktop_net_wm_state "$window" 2>/dev/null | grep -qx "$atom"; then
      [[ $want == has ]] && return 0
    else
      [[ $want == lacks ]] && return 0
    fi
    sleep 0.02
  done
  desktop_fail "window $window: _NET_WM_STATE still $( [[ $want == has ]] && echo lacks || echo has) $atom after ${timeout}s"
}

# Waits until a window's client area has this size (WIDTHxHEIGHT).
weston_wait_size() { # weston_wait_size WINDOW SIZE TIMEOUT
  local window=$1 size=$2 timeout=$3 end now
  end=$(desktop_deadline "$timeout")
  while (($(date +%s%3N) < end)); do
    now=$(desktop_client_size "$window" 2>/dev/null) || true
    [[ $now == "$size" ]] && return 0
    sleep 0.02
  done
  desktop_fail "window $window is $now, not $size, after ${timeout}s"
}
