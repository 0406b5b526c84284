#!/usr/bin/env bash
# The game started where no display answers: one line on stderr that it needs
# a graphical session, status 1, never Qt's abort. Platforms that need no
# display (offscreen, minimal) still start.
#   nodisplay.sh PATH-TO-BINGO
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
BINGO=$(realpath "$1")
scratch=$(mktemp -d)
trap 'for pid in ${DESKTOP_LAUNCHED:-}; do kill -9 "$pid" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT

# An X display nobody serves, a Wayland socket nobody listens on, and a
# runtime folder with no Wayland display in it.
for n in $(seq 300 399); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break
done
dead=:$n
runtime=$scratch/runtime
mkdir -m 700 "$runtime"
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/stale"
# Nothing of the caller's session may leak in.
clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
       "XDG_RUNTIME_DIR=$runtime")

# what | environment | arguments | what the line must name
refused=(
  "nothing set|||DISPLAY is not set"
  "a dead DISPLAY|DISPLAY=$dead||$dead"
  "a dead DISPLAY, xcb chosen|DISPLAY=$dead QT_QPA_PLATFORM=xcb||$dead"
  "-platform xcb over an offscreen QT_QPA_PLATFORM|DISPLAY=$dead QT_QPA_PLATFORM=offscreen|-platform xcb|$dead"
  "a dead --display, no DISPLAY||--display $dead|$dead"
  "a stale Wayland socket|WAYLAND_DISPLAY=stale||stale"
  "a stale Wayland socket at its path, wayland chosen|WAYLAND_DISPLAY=$runtime/stale QT_QPA_PLATFORM=wayland||$runtime/stale"
  "wayland chosen and no XDG_RUNTIME_DIR|XDG_RUNTIME_DIR=|--platform wayland|XDG_RUNTIME_DIR"
  "xcb;wayland chosen, neither there|DISPLAY=$dead WAYLAND_DISPLAY=stale QT_QPA_PLATFORM=xcb;wayland||stale"
)
for row in "${refused[@]}"; do
  IFS='|' read -r what environment arguments named <<<"$row"
  echo "== $what"
  status=0
  # shellcheck disable=SC2086 # the table's fields are words
  (cd "$scratch" && "${clean[@]}" $environment "$BINGO" $arguments) >"$scratch/out" 2>"$scratch/err" ||
    status=$?
  ((status == 1)) || desktop_fail "$what: exit status $status, not 1: $(cat "$scratch/err")"
  [[ ! -s $scratch/out ]] || desktop_fail "$what: wrote to stdout: $(cat "$scratch/out")"
  lines=$(wc -l <"$scratch/err")
  ((lines == 1)) || desktop_fail "$what: $lines lines on stderr, not 1: $(cat "$scratch/err")"
  grep -q '^bingo: needs a graphical session' "$scratch/err" ||
    desktop_fail "$what: stderr does not say a graphical session is needed: $(cat "$scratch/err")"
  grep -qF -- "$named" "$scratch/err" || desktop_fail "$what: stderr does not name $named: $(cat "$scratch/err")"
  echo "   $(cat "$scratch/err")"
done

# Starts the game, waits until a condition holds, then ends it with SIGTERM:
# it must still be running then.
check_starts() { # check_starts WHAT CONDITION ENVIRONMENT ARGUMENTS
  local what=$1 condition=$2 environment=$3 arguments=$4 pid end
  rm -f "$scratch"/*.png
  # shellcheck disable=SC2086 # the table's fields are words
  (cd "$scratch" && exec "${clean[@]}" $environment "$BINGO" $arguments) 2>"$scratch/err" &
  pid=$!
  DESKTOP_LAUNCHED="${DESKTOP_LAUNCHED:-} $pid"
  end=$(desktop_deadline 20)
  until eval "$condition"; do
    kill -0 "$pid" 2>/dev/null || desktop_fail "$what: the game ended: $(cat "$scratch/err")"
    (($(date +%s%3N) < end)) || desktop_fail "$what: no sign of a window within 20s: $condition"
    sleep 0.02
  done
  kill "$pid"
  desktop_wait_exit "$pid"
  ((DESKTOP_STATUS == 143)) || desktop_fail "$what: exit status $DESKTOP_STATUS, not 143 (ended by SIGTERM)"
}

# Qt's offscreen platform says when it makes a top-level window's backing
# store; the minimal one writes every picture it is given to show, when asked.
made='grep -q "^qt.qpa.backingstore:" "$scratch/err"'
logging=QT_LOGGING_RULES=qt.qpa.backingstore.debug=true
painted='[[ $(tail -c 8 "$scratch/output0000.png" 2>/dev/null | head -c 4 | tr -d "\\0") == IEND ]]'
echo "== offscreen chosen, no display"
check_starts "QT_QPA_PLATFORM=offscreen" "$made" "QT_QPA_PLATFORM=offscreen $logging" ""
check_starts "-platform offscreen, a dead DISPLAY" "$made" "DISPLAY=$dead $logging" "-platform offscreen"
echo "== minimal chosen, no display"
check_starts "QT_QPA_PLATFORM=minimal" "$painted" "QT_QPA_PLATFORM=minimal QT_DEBUG_BACKINGSTORE=1" ""
size=$(identify -format '%wx%h' "$scratch/output0000.png")
[[ $size == 377x313 ]] || desktop_fail "minimal: painted a $size picture, not 'Choose Numbers' at 377x313"
echo "PASS"
