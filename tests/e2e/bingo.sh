# What the end-to-end tests know of the game's screens: where its controls
# are, how a marked cell or an empty call display looks, and the moves a
# player makes. Each test sources it first and calls bingo_begin. All is read
# from the X server: the game itself reports nothing.

set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

# The program under test, from the test's argument, on a desktop of its own
# with the window manager named (openbox when none is).
bingo_begin() { # bingo_begin PATH-TO-BINGO [WINDOW-MANAGER]
  BINGO=$(realpath "$1")
  desktop_start "${2:-}"
}

# The calls come this many times as fast under libfaketime: 300 ms apart,
# unless a test sets another speed before it starts the game.
BINGO_SPEED=${BINGO_SPEED:-10}

# "Choose Numbers": its buttons' centres and the card's grid of lists.
BINGO_CHOOSER_PLAY="76 44"
BINGO_CHOOSER_EXIT="300 44"
BINGO_CHOOSER_GRID=297x155+55+134

# "Play Bingo!": the call display and its inside, the board of called
# numbers right of its letters, END and Pause.
BINGO_DISPLAY=73x49+144+40
BINGO_DISPLAY_INSIDE=65x41+148+44
BINGO_BOARD=310x78+248+24
BINGO_END="592 32"
BINGO_PAUSE="592 88"
BINGO_PAUSE_BUTTON=65x49+560+64

# The player's cells (33x33) and the computer's (17x17).
BINGO_PLAYER_LEFT=(200 248 296 344 392)
BINGO_PLAYER_TOP=(184 229 274 319 364)
BINGO_COMPUTER_LEFT=(16 40 64 88 112)
BINGO_COMPUTER_TOP=(56 76 96 116 136)

# Starts the game, its clock sped up when the argument is "fast", and waits
# for "Choose Numbers": sets BINGO_PID and BINGO_CHOOSER.
bingo_start() {
  # On this desktop whatever the caller's environment says, and quietly.
  local launcher=(env QT_QPA_PLATFORM=xcb "XDG_RUNTIME_DIR=$DESKTOP_SCRATCH")
  if [[ ${1:-} == fast ]]; then
    desktop_faster "$BINGO_SPEED"
    launcher+=("${DESKTOP_FASTER[@]:1}")
  fi
  desktop_launch "${launcher[@]}" "$BINGO"
  BINGO_PID=$DESKTOP_PID
  BINGO_CHOOSER=$(desktop_wait_window "Choose Numbers")
}

# Random then Play from the keyboard, typed into the window that has the
# focus; sets BINGO_PLAY to the play window.
bingo_deal() {
  desktop_keys "$BINGO_CHOOSER" alt+r alt+p
  BINGO_PLAY=$(desktop_wait_window "Play Bingo!")
}

# Alt+R typed into whatever has the focus, which must be this chooser, and
# the card filling.
bingo_keys_random() { # bingo_keys_random CHOOSER
  local blank
  blank=$(desktop_wait_still "$1" "$BINGO_CHOOSER_GRID" 5 "the blank card")
  desktop_keys "$1" alt+r
  desktop_wait_change "$1" "$BINGO_CHOOSER_GRID" "$blank" 5 "Alt+R filling the card" >/dev/null
}

# Alt+P typed into this chooser; "Play Bingo!" must open and take the focus.
# Sets BINGO_PLAY.
bingo_keys_play() { # bingo_keys_play CHOOSER WHAT
  desktop_keys "$1" alt+p
  BINGO_PLAY=$(desktop_wait_window "Play Bingo!")
  desktop_wait_active "$BINGO_PLAY" 5 "$2"
}

# Waits, clicking nothing, for the box "Winner" or "Loser"; sets
# BINGO_VERDICT to its title and BINGO_BOX to its window.
bingo_wait_verdict() {
  local end
  end=$(desktop_deadline 30)
  until bingo_has_verdict; do
    (($(date +%s%3N) < end)) || desktop_fail "no winner within 30 s"
    sleep 0.05
  done
  BINGO_VERDICT=Loser
  desktop_has_window Winner && BINGO_VERDICT=Winner
  BINGO_BOX=$(desktop_wait_window "$BINGO_VERDICT")
}

# Fails unless the game has ended with status 0 and left nothing behind.
bingo_check_ended() { # bingo_check_ended WHAT
  desktop_wait_exit "$BINGO_PID"
  ((DESKTOP_STATUS == 0)) || desktop_fail "$1: exit status $DESKTOP_STATUS, not 0"
  desktop_check_gone "$BINGO_PID" "$BINGO"
}

# The regions of the cells of a card, column by column.
bingo_player_cells() {
  local k r
  for k in 0 1 2 3 4; do
    for r in 0 1 2 3 4; do
      echo "33x33+${BINGO_PLAYER_LEFT[k]}+${BINGO_PLAYER_TOP[r]}"
    done
  done
}

bingo_computer_cells() {
  local k r
  for k in 0 1 2 3 4; do
    for r in 0 1 2 3 4; do
      echo "17x17+${BINGO_COMPUTER_LEFT[k]}+${BINGO_COMPUTER_TOP[r]}"
    done
  done
}

# A cell shows its number on a light face (brightness about 0.6); a marked
# one is hidden, and the dark picture behind it shows (about 0.2). Prints a
# letter a cell, o shown and x marked, for the cells of a card in a picture.
bingo_card_states() { # bingo_card_states FILE player|computer
  local cells
  mapfile -t cells < <("bingo_$2_cells")
  desktop_brightness "$1" "${cells[@]}" | awk '{printf "%s", ($1 > 0.4 ? "o" : "x")} END {print ""}'
}

# The player's cells as bingo_card_states prints them, from the screen.
bingo_player_states() { # bingo_player_states PLAY
  local shot
  shot=$(mktemp -p "$DESKTOP_SCRATCH" --suffix=.ppm)
  import -silent -window "$1" "$shot"
  bingo_card_states "$shot" player
  rm -f "$shot"
}

# The call display of a picture: "empty" when its white frame is drawn with
# nothing inside, "call" with a number inside, "unpainted" otherwise.
bingo_display_state() { # bingo_display_state FILE
  local frame inside
  frame=$(desktop_white_pixels "$1" "$BINGO_DISPLAY")
  inside=$(desktop_white_pixels "$1" "$BINGO_DISPLAY_INSIDE")
  if ((inside > 30)); then
    echo call
  elif ((frame - inside > 200 && inside < 5)); then
    echo empty
  else
    echo unpainted
  fi
}

# Waits until the call display shows a number; fails after TIMEOUT seconds.
bingo_wait_first_call() { # bingo_wait_first_call PLAY TIMEOUT [WHY-IT-FAILED]
  local shot end
  shot=$(mktemp -p "$DESKTOP_SCRATCH" --suffix=.ppm)
  end=$(desktop_deadline "$2")
  while (($(date +%s%3N) < end)); do
    if import -silent -window "$1" "$shot" 2>/dev/null && [[ $(bingo_display_state "$shot") == call ]]; then
      rm -f "$shot"
      return 0
    fi
    sleep 0.02
  done
  rm -f "$shot"
  desktop_fail "${3:-no number called} within $2 s"
}

# Waits for the next call: the display changes from the signature OLD.
# Prints the new signature.
bingo_wait_call() { # bingo_wait_call PLAY OLD
  desktop_wait_change "$1" "$BINGO_DISPLAY" "$2" 5 "the next call"
}

# Clicks every cell of the player's card once. Rows 1 to 4 are clicked low
# and row 0 high: points that the winner's box, shown over the cells, has
# only its text at, never its OK button, should it open mid-round.
bingo_click_cells() { # bingo_click_cells PLAY
  local moves=() k r y
  for k in 0 1 2 3 4; do
    for r in 0 1 2 3 4; do
      y=$((BINGO_PLAYER_TOP[r] + (r == 0 ? 4 : 29)))
      moves+=(mousemove --window "$1" $((BINGO_PLAYER_LEFT[k] + 16)) "$y" click --delay 5 1)
    done
  done
  xdotool "${moves[@]}"
}

# The boxes' titles, in the language the game is started in.
BINGO_WINNER=Winner
BINGO_LOSER=Loser
BINGO_CONTINUE=Continue

bingo_has_verdict() {
  desktop_has_window "$BINGO_WINNER" || desktop_has_window "$BINGO_LOSER"
}

# Plays on, clicking all the player's cells between calls, until the box
# "Winner" or "Loser" opens; prints its title.
# Clicks OK, in the bottom right-hand corner of the winner's or the loser's
# box, until the box NEXT shows, and prints NEXT's id. On a loaded machine a
# click can come to nothing; a player who sees nothing happen clicks again.
bingo_click_ok() { # bingo_click_ok BOX NEXT
  local box=$1 next=$2 size end i
  end=$(desktop_deadline 10)
  until desktop_has_window "$next"; do
    (($(date +%s%3N) < end)) || desktop_fail "no window '$next' within 10s of clicking OK"
    if size=$(desktop_client_size "$box" 2>/dev/null) && [[ $size =~ ^[0-9]+x[0-9]+$ ]]; then
      desktop_click "$box" $((${size%x*} - 52)) $((${size#*x} - 24)) 2>/dev/null || true
    fi
    for i in $(seq 100); do
      desktop_has_window "$next" && break
      sleep 0.01
    done
  done
  desktop_wait_window "$next"
}

bingo_play_to_end() { # bingo_play_to_end PLAY
  local end title verdict= box
  end=$(desktop_deadline 60)
  while ! bingo_has_verdict; do
    (($(date +%s%3N) < end)) || desktop_fail "no winner within 60 s"
    desktop_has_window "$BINGO_CONTINUE" && desktop_fail "'$BINGO_CONTINUE' opened with no winner's box"
    bingo_click_cells "$1"
    sleep 0.05
  done
  for title in "$BINGO_WINNER" "$BINGO_LOSER"; do
    desktop_has_window "$title" && verdict=$title
  done
  desktop_has_window "$BINGO_CONTINUE" && desktop_fail "'$BINGO_CONTINUE' is open beside the winner's box"
  # The last round of clicks can go on after the box opens, and a click on
  # the play window takes the focus from the box, as a player's would; the
  # player then clicks the box. That the box takes the focus as it opens is
  # e2e_focus's to show, with no click on the way.
  box=$(desktop_wait_window "$verdict")
  end=$(desktop_deadline 1)
  until [[ $(desktop_active_window) == "$box" ]]; do
    if (($(date +%s%3N) >= end)); then
      desktop_click "$box" 4 4
      break
    fi
    sleep 0.01
  done
  echo "$verdict"
}
