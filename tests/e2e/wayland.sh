#!/usr/bin/env bash
# The game on a Wayland desktop (weston with XWayland), started as a launcher
# starts it, with no platform chosen: it goes to XWayland, where weston's
# window manager keeps its fixed frame; a maximise and a fullscreen from the
# desktop leave it running and drawing at its own size, which it takes back,
# and its Exit button ends it. With no X server it falls back to Wayland, and
# a platform the player names is kept.
#   wayland.sh PATH-TO-BINGO
source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"
BINGO=$(realpath "$1")
weston_start
weston_session

# Whether the watched window is given another size than its own within a
# time, as xev's line after a ConfigureNotify tells.
stretched_within() { # stretched_within SECONDS
  local end
  end=$(desktop_deadline "$1")
  until grep -A1 '^ConfigureNotify event' "$DESKTOP_WATCH_LOG" | grep 'width' |
    grep -vq 'width 377, height 313,'; do
    (($(date +%s%3N) < end)) || return 1
    sleep 0.01
  done
}

# The column headers: labels, which must paint the same after every change.
headers=300x24+50+103

echo "== no platform chosen: an X client of XWayland, with its fixed size"
desktop_launch "${WESTON_SESSION[@]}" "$BINGO"
BINGO_PID=$DESKTOP_PID
chooser=$(desktop_wait_window "Choose Numbers" 20)
size=$(desktop_client_size "$chooser")
[[ $size == 377x313 ]] || desktop_fail "client size $size, not 377x313"
hints=$(desktop_size_hints "$chooser")
[[ $hints == "377x313 377x313" ]] || desktop_fail "size hints (min max) '$hints', not fixed at 377x313"
desktop_pointer_away
before=$(desktop_wait_still "$chooser" "$headers" 5 "the column headers")

for state in "_NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ" _NET_WM_STATE_FULLSCREEN; do
  atoms=($state)
  echo "== ${atoms[*]} from the desktop, refused"
  # The window takes its own size back from the stretched one by itself.
  desktop_watch "$chooser"
  # On a loaded machine weston's window manager may not have taken the new
  # window in yet and drops the request: it is asked again until it answers.
  end=$(desktop_deadline 10)
  until weston_wm_state "$chooser" add "${atoms[@]}" && stretched_within 0.5; do
    (($(date +%s%3N) < end)) || desktop_fail "${atoms[*]}: weston gave no other size than 377x313"
  done
  desktop_wait_refused "$chooser" 377x313 "${atoms[*]}"
  desktop_watch_stop
  kill -0 "$BINGO_PID" 2>/dev/null || desktop_fail "the game ended on ${atoms[*]}"
  after=$(desktop_wait_still "$chooser" "$headers" 5 "the column headers after ${atoms[*]}")
  [[ $after == "$before" ]] || desktop_fail "the column headers paint differently after ${atoms[*]}"
done

echo "== still playing: Random by a click fills the card, Exit by a click ends the game"
grid=$(desktop_wait_still "$chooser" "$BINGO_CHOOSER_GRID" 5 "the blank card")
desktop_click "$chooser" 187 72
desktop_wait_change "$chooser" "$BINGO_CHOOSER_GRID" "$grid" 5 "Random filling the card" >/dev/null
desktop_click "$chooser" $BINGO_CHOOSER_EXIT
bingo_check_ended "Exit on XWayland"

# A Wayland client names its window to the compositor; libwayland's protocol
# log shows it. Fails unless the game shows "Choose Numbers" there and as no
# X window, then ends it.
check_on_wayland() { # check_on_wayland WHAT COMMAND...
  local what=$1 log end
  shift
  log=$(mktemp -p "$DESKTOP_SCRATCH")
  desktop_launch env WAYLAND_DEBUG=client "$@" 2>"$log"
  end=$(desktop_deadline 20)
  until grep -q 'xdg_toplevel@[0-9]*\.set_title("Choose Numbers")' "$log"; do
    kill -0 "$DESKTOP_PID" 2>/dev/null || desktop_fail "$what: the game ended: $(grep -v '^\[' "$log")"
    (($(date +%s%3N) < end)) || desktop_fail "$what: no Wayland window 'Choose Numbers' within 20s"
    sleep 0.02
  done
  desktop_has_window "Choose Numbers" && desktop_fail "$what: 'Choose Numbers' is on XWayland too"
  kill "$DESKTOP_PID"
  desktop_wait_exit "$DESKTOP_PID"
  ((DESKTOP_STATUS == 143)) || desktop_fail "$what: exit status $DESKTOP_STATUS, not 143 (ended by SIGTERM)"
}

echo "== no X server: Wayland"
check_on_wayland "no DISPLAY" "${WESTON_SESSION[@]}" env -u DISPLAY "$BINGO"

echo "== the player's choice of Wayland stays"
check_on_wayland "QT_QPA_PLATFORM=wayland" "${WESTON_SESSION[@]}" QT_QPA_PLATFORM=wayland "$BINGO"
check_on_wayland "-platform wayland" "${WESTON_SESSION[@]}" "$BINGO" -platform wayland
echo "PASS"
