#!/usr/bin/env bash
# A storm of real clicks and keys on both windows and on the boxes, sparing
# only what ends the game: Exit, END, No, Alt+E, Alt+N, Alt+F4, and Space or
# Enter unless the focus is known to be on Random or Pause. The game's clock runs
# thirty times as fast, so games end during the storm. Afterwards the game must
# still be running, show a sane set of windows, and play and end as it should.
#   storm.sh path/to/bingo
# BINGO_STORM_SEED replays a storm's events; BINGO_STORM_EVENTS sets how many.
set -eu
bingo=$1
here=$(dirname "$0")
source "$here/../e2e/desktop.sh"

seed=${BINGO_STORM_SEED:-$(($(date +%s%N) % 1000000))}
events=${BINGO_STORM_EVENTS:-1500}
echo "storm of $events events, BINGO_STORM_SEED=$seed"
RANDOM=$seed

desktop_start
scratch=$DESKTOP_SCRATCH
pid=
stop() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null || true
  fi
  desktop_stop
}
trap stop EXIT
fail() {
  echo "after $n events; the game said:" >&2
  tail -n 40 "$scratch/bingo.log" >&2
  desktop_fail "$*"
}

# Its own session, so that anything it might leave behind can be found; a
# fast clock, as Pause and every resume start the interval anew.
desktop_faster 30
"${DESKTOP_FASTER[@]}" setsid "$bingo" >"$scratch/bingo.log" 2>&1 &
pid=$!
n=0
desktop_wait_window "Choose Numbers" 60 >/dev/null

declare -A title geometry
shown=() # titles of the mapped windows, boxes last
box=     # the box shown, if any
declare -A top # id by title of the mapped windows
mapped=" "
look() {
  local ids id t
  ids=$(xdotool search --onlyvisible --name '^(Choose Numbers|Play Bingo!|Winner|Loser|Continue)$' 2>/dev/null || true)
  top=()
  shown=()
  box=
  for id in $ids; do
    # Title and place, read afresh each time a window is mapped again.
    if [[ $mapped != *" $id "* ]]; then
      title[$id]=$(xdotool getwindowname "$id" 2>/dev/null || echo gone)
      geometry[$id]=$(xwininfo -id "$id" 2>/dev/null \
        | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
               /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    fi
    t=${title[$id]}
    [[ $t == gone || -z ${geometry[$id]} ]] && continue
    top[$t]=$id
    case $t in
      Winner | Loser | Continue) box=$t ;;
      *) shown+=("$t") ;;
    esac
  done
  [[ -n $box ]] && shown+=("$box")
  mapped=" ${top[*]} "
  return 0
}

# The places a click must never reach, kept by the last geometry of each
# window: they count even while a window is hidden, since a window can
# appear under a click already on its way.
declare -A last # "x y w h" by title
continue_no=    # the No half of "Continue", relative to the play window
no_on_right=    # set once the box has been looked at
danger() { # danger X Y: true when the point is somewhere a click ends the game
  local x=$1 y=$2 wx wy ww wh
  if [[ -n ${last["Play Bingo!"]:-} ]]; then
    read -r wx wy ww wh <<<"${last["Play Bingo!"]}"
    inside "$x" "$y" $((wx + 558)) $((wy + 6)) 69 53 && return 0 # END
    local nx ny nw nh
    # Until "Continue" has been seen, a generous guess at its No button.
    read -r nx ny nw nh <<<"${continue_no:-$((ww / 2 - 30)) $((wh / 2 - 80)) 180 140}"
    inside "$x" "$y" $((wx + nx)) $((wy + ny)) "$nw" "$nh" && return 0
  fi
  if [[ -n ${last["Choose Numbers"]:-} ]]; then
    read -r wx wy ww wh <<<"${last["Choose Numbers"]}"
    inside "$x" "$y" $((wx + 246)) $((wy + 14)) 109 61 && return 0 # Exit
  fi
  return 1
}
framed() { # framed X Y: true when the point is on a window or its frame
  local g x y w h
  for g in "${geometry[@]}"; do
    read -r x y w h <<<"$g"
    inside "$1" "$2" $((x - 40)) $((y - 40)) $((w + 80)) $((h + 80)) && return 0
  done
  return 1
}
inside() { # inside X Y LEFT TOP WIDTH HEIGHT
  (($1 >= $3 && $1 < $3 + $5 && $2 >= $4 && $2 < $4 + $6))
}

# Finds which half of "Continue" holds No: Yes is the default button, drawn
# with a darker frame, and its caption has more ink than No's.
learn_continue() {
  local id=${top[Continue]} x y w h px py pw ph
  read -r x y w h <<<"${geometry[$id]}"
  read -r px py pw ph <<<"${last["Play Bingo!"]}"
  desktop_shot "$id" "$scratch/continue.png"
  local left right
  left=$(convert "$scratch/continue.png" -crop "$((w / 2))x$((h / 2))+0+$((h / 2))" -colorspace gray -format '%[fx:mean]' info:)
  right=$(convert "$scratch/continue.png" -crop "$((w / 2))x$((h / 2))+$((w / 2))+$((h / 2))" -colorspace gray -format '%[fx:mean]' info:)
  if awk -v l="$left" -v r="$right" 'BEGIN {exit !(l < r)}'; then
    no_on_right=1
    continue_no="$((x - px + w / 2 - 8)) $((y - py + h / 3)) $((w / 2 + 16)) $((h - h / 3 + 8))"
  else
    no_on_right=0
    continue_no="$((x - px - 8)) $((y - py + h / 3)) $((w / 2 + 16)) $((h - h / 3 + 8))"
  fi
  echo "\"Continue\": No is on the $( ((no_on_right)) && echo right || echo left) (grey $left left, $right right)"
}

# A point in a window: now and then a control, mostly anywhere.
declare -a point
aim() { # aim TITLE
  local t=$1 x y w h
  read -r x y w h <<<"${geometry[${top[$t]}]}"
  local px=$((RANDOM % w)) py=$((RANDOM % h))
  if ((RANDOM % 2)); then
    case $t in
      "Choose Numbers")
        case $((RANDOM % 4)) in
          0) px=188 py=72 ;;  # Random
          1) px=76 py=44 ;;   # Play
          *) px=$((56 + 64 * (RANDOM % 5) + 20)) py=$((136 + 33 * (RANDOM % 5) + 10)) ;; # a list
        esac ;;
      "Play Bingo!")
        # Pause only now and then: each press starts the interval anew.
        case $((RANDOM % 16)) in
          0) px=592 py=88 ;;  # Pause
          *) px=$((200 + 48 * (RANDOM % 5) + 16)) py=$((184 + 45 * (RANDOM % 5) + 16)) ;; # a cell
        esac ;;
      Winner | Loser) px=$((w / 2)) py=$((h - 20)) ;; # OK
      Continue) # Yes
        if ((no_on_right)); then px=$((w / 4)); else px=$((3 * w / 4)); fi
        py=$((h - 20)) ;;
    esac
  fi
  point=($((x + px)) $((y + py)) "$px" "$py")
}

clicks=0 keys=0 refused=0 enters=0 games=0
declare -A boxes_seen
# Space and Enter go only to Random or Pause, just pressed by a click. That
# click must have found the windows as the event before it left them (quiet:
# it could change no window), and the look before the key must find them
# unchanged, with no box: a window shown or hidden on the way would take the
# key to wherever its focus is, END or Exit included.
focus_safe=0 # the last event clicked Random or Pause
quiet=1      # the last event could not show or hide a window
seen_at_click=
letters=(a b c d f g h i j k l m o p q r s t u v w x y z)
plain=(Tab Left Right Up Down Escape)
was_playing=0
for ((n = 1; n <= events; n++)); do
  kill -0 "$pid" 2>/dev/null || fail "the game ended during the storm"
  look
  # Between one window hidden and the next shown there is a moment with
  # neither, longer on a loaded machine.
  deadline=$((SECONDS + 10))
  while ((${#shown[@]} == 0)); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended during the storm"
    ((SECONDS < deadline)) || fail "no window shown for 10 s"
    sleep 0.05
    look
  done
  for t in "Choose Numbers" "Play Bingo!"; do
    [[ -n ${top[$t]:-} ]] && last[$t]=${geometry[${top[$t]}]}
  done
  [[ -n $box ]] && boxes_seen[${top[$box]}]=$box
  [[ $box == Continue && -z $no_on_right ]] && learn_continue
  if [[ -n ${top["Play Bingo!"]:-} ]]; then
    ((was_playing)) || ((games += 1))
    was_playing=1
  else
    was_playing=0
  fi
  safe=0
  ((focus_safe)) && [[ "${shown[*]}" == "$seen_at_click" ]] && safe=1
  was_quiet=$quiet
  focus_safe=0
  quiet=0

  if ((safe && RANDOM % 2)); then
    # Space or Enter presses Random or Pause again.
    if ((RANDOM % 2)); then key=space; else key=Return; fi
    xdotool key --delay 5 "$key"
    ((keys += 1, enters += 1))
  elif ((RANDOM % 100 < 60)); then
    target=${shown[-1]}
    ((RANDOM % 10 == 0)) && target=${shown[0]}
    aim "$target"
    if ((RANDOM % 20 == 0)); then
      point=($((RANDOM % 1280)) $((RANDOM % 1024)) -1 -1)
      # The bare desktop only: a frame's window icon opens a menu with Close.
      framed "${point[0]}" "${point[1]}" && { ((refused += 1)); continue; }
    fi
    if danger "${point[0]}" "${point[1]}"; then
      ((refused += 1))
      continue
    fi
    xdotool mousemove "${point[0]}" "${point[1]}" click --delay 5 1
    ((clicks += 1))
    if [[ -z $box && ${#shown[@]} == 1 && ${point[2]} -ge 0 ]]; then
      # Only the chooser's Play, a cell (which may win) or a box can change the windows.
      case $target in
        "Choose Numbers")
          inside "${point[2]}" "${point[3]}" 146 58 85 29 && focus_safe=$was_quiet
          inside "${point[2]}" "${point[3]}" 20 12 113 65 || quiet=1 ;;
        "Play Bingo!")
          inside "${point[2]}" "${point[3]}" 562 66 61 45 && focus_safe=$was_quiet
          inside "${point[2]}" "${point[3]}" 196 180 233 221 || quiet=1 ;;
      esac
      seen_at_click=${shown[*]}
    fi
  else
    if ((RANDOM % 2)); then
      key=alt+${letters[RANDOM % ${#letters[@]}]}
    else
      key=${plain[RANDOM % ${#plain[@]}]}
    fi
    xdotool key --delay 5 "$key"
    ((keys += 1))
    # Alt+P plays or pauses, Alt+Y answers Yes, Alt+O and Escape close a box.
    [[ $key == alt+[pyo] || $key == Escape ]] || quiet=1
  fi
done

summary() {
  local t counts=()
  for t in Winner Loser Continue; do
    counts+=("$t $(printf '%s\n' "${boxes_seen[@]:-}" | grep -cx "$t" || true)")
  done
  echo "$clicks clicks, $keys keys ($enters Space or Enter), $refused clicks held back; $games games shown; boxes: ${counts[*]}"
}
summary
# Without an end of a game the storm would have missed the boxes.
((${#boxes_seen[@]})) || fail "no game ended during the storm"

# Settled, it shows one main window, with at most one box over the play window.
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the game ended at the end of the storm"
look
case "${shown[*]}" in
  "Choose Numbers" | "Play Bingo!" | "Play Bingo! Winner" | "Play Bingo! Loser" | "Play Bingo! Continue") ;;
  *) fail "windows shown after the storm: ${shown[*]:-none}" ;;
esac
echo "after the storm: ${shown[*]}"

# A storm click can land on the bare desktop (a window hidden between the look
# and the click), and openbox then leaves no window active. A player clicks
# the window before typing into it; focus anywhere else is the game's own.
focus_back() { # focus_back WINDOW
  [[ -n $(desktop_active_window) ]] && return 0
  desktop_click "$1" 4 4
}

# Then the game answers as it says: the boxes, Random and Play, and END. A
# game running on may end first, so each round answers what is shown.
played=0
for round in 1 2 3 4 5 6 7 8; do
  look
  for t in Winner Loser Continue "Play Bingo!" "Choose Numbers"; do
    if [[ -n ${top[$t]:-} ]]; then
      focus_back "${top[$t]}"
      break
    fi
  done
  case $box in
    Winner | Loser)
      desktop_keys "${top[$box]}" Escape
      desktop_wait_gone "$box"
      continue ;;
    Continue)
      desktop_keys "${top[Continue]}" alt+y
      desktop_wait_gone Continue
      desktop_wait_window "Choose Numbers" >/dev/null
      continue ;;
  esac
  if [[ -n ${top["Choose Numbers"]:-} ]]; then
    # Escape first closes a list the storm may have left open.
    desktop_keys "${top["Choose Numbers"]}" Escape alt+r alt+p
    desktop_wait_window "Play Bingo!" >/dev/null
    desktop_wait_gone "Choose Numbers"
    played=1
    continue
  fi
  [[ -n ${top["Play Bingo!"]:-} ]] || fail "no window to go on from: ${shown[*]:-none}"
  desktop_keys "${top["Play Bingo!"]}" alt+e
  # It ends, unless a box that came up just before took the keys.
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break 2
    { desktop_has_window Winner || desktop_has_window Loser; } && break
    sleep 0.01
  done
done
desktop_wait_exit "$pid" 10
game=$pid
pid=
[[ $DESKTOP_STATUS == 0 ]] || fail "END gave exit status $DESKTOP_STATUS"
left=$(ps -o pid=,args= -s "$game" || true)
[[ -z $left ]] || fail "left running: $left"
echo "$( ((played)) && echo "Random and Play, then ")END: exit status 0, nothing left running"
