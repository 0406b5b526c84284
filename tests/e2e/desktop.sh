# A private X desktop for end-to-end tests: Xvfb with a real window manager
# (openbox unless the test names another Debian ships), and the few helpers
# every such test needs. Source it, then call desktop_start. Every wait is
# bounded; a failed check ends the test.

desktop_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop_check() { # desktop_check "what" command...
  local what=$1
  shift
  "$@" || desktop_fail "$what"
}

# The window managers a desktop can run, each as Debian ships it.
DESKTOP_MANAGERS=(openbox metacity icewm fluxbox fvwm)

# Starts the window manager named in DESKTOP_MANAGER with a home of its own, so
# nothing of the user's desktop leaks in, and with no session bus to start
# services on; leaves its PID in DESKTOP_WM.
desktop_start_manager() {
  local home=$DESKTOP_SCRATCH/home command
  mkdir -p "$home/.config"
  case $DESKTOP_MANAGER in
  openbox) command=(openbox --sm-disable) ;;
  metacity) command=(metacity --sm-disable --no-composite) ;;
  icewm) command=(icewm) ;;
  # Its stock key bindings, which only its start-up script would copy in.
  fluxbox)
    mkdir -p "$home/.fluxbox"
    echo "session.keyFile: /etc/X11/fluxbox/keys" >"$home/.fluxbox/init"
    command=(fluxbox -rc "$home/.fluxbox/init")
    ;;
  fvwm) command=(fvwm) ;;
  *) desktop_fail "unknown window manager '$DESKTOP_MANAGER' (one of ${DESKTOP_MANAGERS[*]})" ;;
  esac
  command -v "${command[0]}" >/dev/null || desktop_fail "$DESKTOP_MANAGER is not installed"
  HOME=$home XDG_CONFIG_HOME=$home/.config DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 \
    GSETTINGS_BACKEND=memory "${command[@]}" >"$DESKTOP_SCRATCH/manager.log" 2>&1 &
  DESKTOP_WM=$!
}

desktop_start() { # desktop_start [WINDOW-MANAGER]
  DESKTOP_MANAGER=${1:-openbox}
  DESKTOP_SCRATCH=$(mktemp -d)
  trap desktop_stop EXIT
  trap 'exit 143' TERM
  trap 'exit 130' INT
  # Xvfb's lock file settles which of the tests started side by side gets a
  # display; the loser exits, and the winner names its display once it takes
  # connections, so a test never talks to another test's server.
  local n i
  for n in $(seq 101 199); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    : >"$DESKTOP_SCRATCH/display"
    Xvfb ":$n" -displayfd 3 -screen 0 "${DESKTOP_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
      3>"$DESKTOP_SCRATCH/display" >"$DESKTOP_SCRATCH/xvfb.log" 2>&1 &
    DESKTOP_XVFB=$!
    for i in $(seq 500); do
      [[ -s $DESKTOP_SCRATCH/display ]] && break 2
      kill -0 "$DESKTOP_XVFB" 2>/dev/null || break
      sleep 0.01
    done
    kill "$DESKTOP_XVFB" 2>/dev/null || true
    wait "$DESKTOP_XVFB" 2>/dev/null || true
    DESKTOP_XVFB=
  done
  [[ -n $DESKTOP_XVFB ]] || desktop_fail "Xvfb did not start: $(cat "$DESKTOP_SCRATCH/xvfb.log")"
  export DISPLAY=:$n
  xdpyinfo >/dev/null 2>&1 || desktop_fail "Xvfb did not start on $DISPLAY"
  # An English desktop whatever the caller's language: the tests know the
  # game's windows by their English titles. A test of another language says
  # so where it starts the game.
  unset LANGUAGE LC_MESSAGES LANG
  export LC_ALL=C.UTF-8
  desktop_start_manager
  for i in $(seq 500); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.01
  done
  # The first synthetic key on a new server moves the core keyboard over to
  # the XTEST device, and the manager reloads its key bindings on the mapping
  # change that comes of it: a key pressed meanwhile escapes them (Alt+F4
  # reached the game, not openbox). One key now, before the probe window the
  # manager takes in after it, has that done before any test types.
  xdotool key shift
  # A manager names itself before it reads events, and a window mapped in
  # between is never managed: the desktop is ready once a probe window has
  # been mapped by it.
  local probe attempt seen
  command -v xlogo >/dev/null || desktop_fail "xlogo (package x11-apps) is missing"
  for attempt in $(seq 10); do
    xlogo -title desktop-probe -geometry 16x16+0+0 >/dev/null 2>&1 &
    probe=$!
    seen=
    for i in $(seq 100); do
      seen=$(xdotool search --onlyvisible --name '^desktop-probe$' 2>/dev/null) || true
      [[ -n $seen ]] && break
      sleep 0.01
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    if [[ -n $seen ]]; then
      desktop_wait_gone desktop-probe 5
      return 0
    fi
  done
  desktop_fail "$DESKTOP_MANAGER does not manage windows on $DISPLAY: $(cat "$DESKTOP_SCRATCH/manager.log")"
}

desktop_stop() {
  local pid
  for pid in ${DESKTOP_LAUNCHED:-}; do
    kill -9 "$pid" 2>/dev/null || true
  done
  # Also run under set -e: nothing here may end the trap early.
  [[ -n ${DESKTOP_WM:-} ]] && { kill "$DESKTOP_WM" 2>/dev/null || true; }
  [[ -n ${DESKTOP_XVFB:-} ]] && { kill "$DESKTOP_XVFB" 2>/dev/null || true; }
  wait 2>/dev/null || true
  [[ -n ${DESKTOP_SCRATCH:-} ]] && rm -rf "$DESKTOP_SCRATCH"
  return 0
}

# Prints the id of the mapped window with this exact title; fails after the
# timeout (seconds, default 10). Polls every 10 ms.
desktop_wait_window() {
  local title=$1 timeout=${2:-10} id i
  for i in $(seq $((timeout * 100))); do
    # A window that goes away mid-search makes xdotool fail: look again.
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) || id=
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

# The window the manager names active (_NET_ACTIVE_WINDOW), as a decimal id
# the way xdotool prints them; empty when there is none.
desktop_active_window() {
  local id
  # Some managers append further windows; the first is the active one.
  id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/^_NET_ACTIVE_WINDOW(WINDOW): window id # \(0x[0-9a-fA-F]*\).*/\1/p')
  [[ -n $id ]] && ((id != 0)) && echo $((id))
  return 0
}

# Waits until the manager names this window active, with no click or other
# help: a window the player must click first fails.
desktop_wait_active() { # desktop_wait_active WINDOW [TIMEOUT] [WHAT]
  local id=$1 timeout=${2:-5} end active
  end=$(desktop_deadline "$timeout")
  while (($(date +%s%3N) < end)); do
    active=$(desktop_active_window)
    [[ $active == "$id" ]] && return 0
    sleep 0.01
  done
  desktop_fail "${3:-window $id} is not active within ${timeout}s: _NET_ACTIVE_WINDOW is '$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)'"
}

# Real key strokes, typed as a player types them: to whatever has the focus,
# once the manager names the window they are meant for active.
desktop_keys() {
  desktop_wait_active "$1"
  shift
  xdotool key --delay 30 "$@"
}

# Writes a window's picture as PNG.
desktop_shot() {
  import -window "$1" "$2"
}

# Starts a program in the background on this desktop and leaves its PID in
# DESKTOP_PID; desktop_stop kills it should the test end before it does.
desktop_launch() {
  "$@" &
  DESKTOP_PID=$!
  DESKTOP_LAUNCHED="${DESKTOP_LAUNCHED:-} $DESKTOP_PID"
}

# Prints the path of libfaketime's preload library; fails when it is absent.
desktop_faketime_library() {
  local lib
  lib=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1)
  [[ -z $lib ]] && lib=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -n 1)
  [[ -n $lib && -r $lib ]] || desktop_fail "libfaketime.so.1 not found (install libfaketime)"
  echo "$lib"
}

# Sets DESKTOP_FASTER to an env command line that runs a program with its
# clocks, the monotonic one included, going SPEED times as fast. File times
# stay true, or fontconfig would take every font cache for out of date and
# rewrite it:
#   desktop_launch "${DESKTOP_FASTER[@]}" program
desktop_faster() {
  local lib
  lib=$(desktop_faketime_library) || exit 1
  DESKTOP_FASTER=(env "LD_PRELOAD=$lib" "FAKETIME=+0 x$1" FAKETIME_DONT_FAKE_MONOTONIC=0 NO_FAKE_STAT=1)
}

# WM_NORMAL_HINTS as "MINWxMINH MAXWxMAXH" (empty parts when not set).
desktop_size_hints() {
  xprop -id "$1" WM_NORMAL_HINTS | awk '
    /minimum size:/ {min = $(NF-2) "x" $NF}
    /maximum size:/ {max = $(NF-2) "x" $NF}
    END {print min " " max}'
}

# The window functions that _MOTIF_WM_HINTS grants, as a number (bits: 2
# resize, 4 move, 8 minimise, 16 maximise, 32 close); fails when the hint
# does not name functions at all.
desktop_motif_functions() {
  local hint flags functions
  hint=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS([^)]*) = //p')
  [[ -n $hint ]] || desktop_fail "window $1 has no _MOTIF_WM_HINTS"
  IFS=', ' read -r flags functions _ <<<"$hint"
  ((flags & 1)) || desktop_fail "window $1: _MOTIF_WM_HINTS ($hint) names no functions"
  # With bit 1 (all) set, the others listed are the ones taken away.
  if ((functions & 1)); then
    echo $((~functions & 62))
  else
    echo $((functions & 62))
  fi
}

# The atoms of _NET_WM_STATE, one a line.
desktop_net_wm_state() {
  xprop -id "$1" _NET_WM_STATE | sed -n 's/^_NET_WM_STATE(ATOM) = //p' | tr -s ', ' '\n'
}

# True when a window asks to be left out of task bars.
desktop_skips_taskbar() {
  desktop_net_wm_state "$1" | grep -qx _NET_WM_STATE_SKIP_TASKBAR
}

# Asks the window manager to close a window, as a user does with Alt+F4:
# openbox's stock key binding sends it WM_DELETE_WINDOW.
desktop_close() {
  grep -q '<keybind key="A-F4">' /etc/xdg/openbox/rc.xml 2>/dev/null ||
    desktop_fail "openbox's configuration has no Alt+F4 binding to close a window"
  # openbox acts on the window it has focused: the key is pressed once the
  # window has taken the focus, as a player would see it.
  desktop_keys "$1" alt+F4
}

# Fails unless a mapped window with this title stays mapped for SECONDS.
desktop_stays() {
  local title=$1 end
  end=$(desktop_deadline "$2")
  while (($(date +%s%3N) < end)); do
    desktop_has_window "$title" || desktop_fail "window '$title' went away"
    sleep 0.05
  done
}

# Fails unless the process has gone and no process of this program is left
# on this desktop, nor any window of it.
desktop_check_gone() { # desktop_check_gone PID PROGRAM
  local pid=$1 program=$2 other exact
  kill -0 "$pid" 2>/dev/null && desktop_fail "process $pid still running"
  exact=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$program")
  for other in $(pgrep -x -f -- "$exact"); do
    tr '\0' '\n' <"/proc/$other/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" &&
      desktop_fail "process $other of $program still running on $DISPLAY"
  done
  [[ -z $(xdotool search --pid "$pid" 2>/dev/null) ]] || desktop_fail "windows of process $pid remain"
  return 0
}

# Moves the pointer to the screen's corner, off every window and its hover.
desktop_pointer_away() {
  xdotool mousemove 0 0
}

# Writes part of a window's picture (WIDTHxHEIGHT+X+Y of its client area).
desktop_shot_region() {
  import -silent -window "$1" -crop "$2" +repage "$3"
}

# The time, in ms since the epoch as date +%s%3N prints it, SECONDS (which
# may have a fraction) from now.
desktop_deadline() {
  awk -v now="$(date +%s%3N)" -v s="$1" 'BEGIN {printf "%.0f\n", now + s * 1000}'
}

# Milliseconds gone by since a time that date +%s%3N printed.
desktop_ms_since() {
  echo $(($(date +%s%3N) - $1))
}

# A signature of a region's pixels: equal pictures, equal signatures; empty
# when the window cannot be read.
desktop_signature() { # desktop_signature WINDOW GEOMETRY
  import -silent -window "$1" -crop "$2" +repage -format '%#' info: 2>/dev/null || true
}

# Waits until a region's signature differs from OLD; prints the new one.
desktop_wait_change() { # desktop_wait_change WINDOW GEOMETRY OLD TIMEOUT WHAT
  local window=$1 geometry=$2 old=$3 timeout=$4 what=$5 now end
  end=$(desktop_deadline "$timeout")
  while (($(date +%s%3N) < end)); do
    now=$(desktop_signature "$window" "$geometry")
    if [[ -n $now && $now != "$old" ]]; then
      echo "$now"
      return 0
    fi
    sleep 0.02
  done
  desktop_fail "$what: no change within ${timeout}s"
}

# Waits until a region has looked the same for a fifth of a second, so a
# repaint in progress is never taken for the result; prints its signature.
desktop_wait_still() { # desktop_wait_still WINDOW GEOMETRY TIMEOUT WHAT
  local window=$1 geometry=$2 timeout=$3 what=$4 now last= since=0 end
  end=$(desktop_deadline "$timeout")
  while (($(date +%s%3N) < end)); do
    now=$(desktop_signature "$window" "$geometry")
    if [[ -n $now && $now == "$last" ]]; then
      (($(date +%s%3N) - since >= 200)) && { echo "$now"; return 0; }
    else
      last=$now
      since=$(date +%s%3N)
    fi
    sleep 0.02
  done
  desktop_fail "$what: still changing after ${timeout}s"
}

# Fails if a region's signature moves away from OLD within SECONDS.
desktop_check_unchanged() { # desktop_check_unchanged WINDOW GEOMETRY OLD SECONDS WHAT
  local window=$1 geometry=$2 old=$3 seconds=$4 what=$5 now end
  end=$(desktop_deadline "$seconds")
  while (($(date +%s%3N) < end)); do
    now=$(desktop_signature "$window" "$geometry")
    [[ -n $now && $now != "$old" ]] && desktop_fail "$what"
    sleep 0.05
  done
  return 0
}

# Mean brightness (0..1) of each given region of a picture file, one a line.
desktop_brightness() { # desktop_brightness FILE GEOMETRY...
  local file=$1 crops=() geometry
  shift
  for geometry in "$@"; do
    crops+=('(' -clone 0 -crop "$geometry" +repage ')')
  done
  convert "$file" "${crops[@]}" -delete 0 -colorspace Gray -format '%[fx:mean]\n' info:
}

# How many pixels of a region of a picture file are white or nearly so.
desktop_white_pixels() { # desktop_white_pixels FILE GEOMETRY
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 85% \
    -format '%[fx:round(mean*w*h)]' info:
}

# Watches a window's structure and property events (xev) into a log file
# named in DESKTOP_WATCH_LOG; returns once the watch is seen to receive them.
desktop_watch() { # desktop_watch WINDOW
  local id=$1 end n=0
  DESKTOP_WATCH_LOG=$(mktemp -p "$DESKTOP_SCRATCH" --suffix=.xev)
  xev -id "$id" -event structure -event property >"$DESKTOP_WATCH_LOG" 2>&1 &
  DESKTOP_WATCH_PID=$!
  DESKTOP_LAUNCHED="${DESKTOP_LAUNCHED:-} $DESKTOP_WATCH_PID"
  end=$(desktop_deadline 5)
  # A property of the tests' own, written until the watch reports it.
  until grep -q '(_DESKTOP_WATCH)' "$DESKTOP_WATCH_LOG"; do
    (($(date +%s%3N) < end)) || desktop_fail "xev does not watch window $id"
    n=$((n + 1))
    xprop -id "$id" -f _DESKTOP_WATCH 32c -set _DESKTOP_WATCH "$n"
    sleep 0.01
  done
}

desktop_watch_stop() {
  kill "$DESKTOP_WATCH_PID" 2>/dev/null || true
  wait "$DESKTOP_WATCH_PID" 2>/dev/null || true
}

# Waits until the watched window has had an event of this kind (UnmapNotify,
# ConfigureNotify...).
# True once the window that desktop_watch watches has had an event of this
# kind, within a time.
desktop_watched_within() { # desktop_watched_within KIND SECONDS
  local end
  end=$(desktop_deadline "$2")
  until grep -q "^$1 event" "$DESKTOP_WATCH_LOG"; do
    (($(date +%s%3N) < end)) || return 1
    sleep 0.01
  done
}

desktop_wait_event() { # desktop_wait_event KIND TIMEOUT WHAT
  desktop_watched_within "$1" "$2" || desktop_fail "$3: no $1 within $2 s"
}

# Waits until the watched window has been given a size other than SIZE (a
# maximise, a full screen) and then has gone back to SIZE with neither state.
desktop_wait_refused() { # desktop_wait_refused WINDOW SIZE WHAT
  local id=$1 end size state
  end=$(desktop_deadline 5)
  # xev's line after a ConfigureNotify gives the size the window was given.
  until grep -A1 '^ConfigureNotify event' "$DESKTOP_WATCH_LOG" | grep 'width' |
    grep -vq "width ${2%x*}, height ${2#*x},"; do
    (($(date +%s%3N) < end)) || desktop_fail "$3: no other size than $2 was given"
    sleep 0.01
  done
  end=$(desktop_deadline 5)
  while :; do
    size=$(desktop_client_size "$id")
    state=$(desktop_net_wm_state "$id" | { grep -E 'MAXIMIZED|FULLSCREEN' || true; } | tr '\n' ' ')
    [[ $size == "$2" && -z $state ]] && return 0
    (($(date +%s%3N) < end)) || desktop_fail "$3: $size $state, not back to its own size $2"
    sleep 0.01
  done
}

# The ICCCM state of a window (Normal, Iconic, Withdrawn) and whether it is
# mapped, as "Normal IsViewable".
desktop_window_state() {
  local state map
  state=$(xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p')
  map=$(xwininfo -id "$1" 2>/dev/null | sed -n 's/^[[:space:]]*Map State: //p')
  echo "${state:-none} ${map:-none}"
}

# Waits until a window is shown as normal (not minimised), and it, or the
# window named last (a box over it), active.
desktop_wait_normal() { # desktop_wait_normal WINDOW TIMEOUT WHAT [ACTIVE]
  local id=$1 end
  end=$(desktop_deadline "$2")
  until [[ $(desktop_window_state "$id") == "Normal IsViewable" ]]; do
    (($(date +%s%3N) < end)) || desktop_fail "$3: window $id is '$(desktop_window_state "$id")' after $2 s"
    sleep 0.01
  done
  desktop_wait_active "${4:-$id}" "$2" "$3"
}

# Minimises an active window as a player does, with the manager's own stock
# binding: openbox's window menu (Alt+Space) and its "Iconify" (N), fvwm's
# title-bar button 6 (the third from the right), fluxbox's Alt+F9. Fails
# (status 1) under a manager that offers no minimise for a window without
# one (icewm, metacity).
desktop_manager_minimise() { # desktop_manager_minimise WINDOW
  local id=$1 end
  case $DESKTOP_MANAGER in
  openbox)
    desktop_keys "$id" alt+space
    end=$(desktop_deadline 5)
    until desktop_menu_open; do
      (($(date +%s%3N) < end)) || desktop_fail "openbox's window menu did not open"
      sleep 0.01
    done
    xdotool key n
    ;;
  fvwm)
    desktop_wait_active "$id"
    local left right top bottom x y width title
    IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/^.*= //')
    read -r x y width < <(xwininfo -id "$id" | awk '
      /Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF} /Width:/ {w = $NF}
      END {print x, y, w}')
    # Square buttons as tall as the title, from the right-hand end.
    title=$((top - bottom))
    xdotool mousemove $((x + width - 5 * title / 2)) $((y - title / 2)) click 1
    ;;
  fluxbox)
    # On a loaded machine fluxbox can let a key press go by; the key is
    # pressed again until the watched window goes.
    desktop_wait_active "$id"
    end=$(desktop_deadline 10)
    until xdotool key alt+F9 && desktop_watched_within UnmapNotify 1; do
      (($(date +%s%3N) < end)) || desktop_fail "fluxbox's Alt+F9 minimised nothing within 10 s"
    done
    ;;
  *) return 1 ;;
  esac
}

# True while a menu of the window manager's own is open.
desktop_menu_open() {
  local window
  for window in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU &&
      xwininfo -id "$window" | grep -q IsViewable && return 0
  done
  return 1
}
