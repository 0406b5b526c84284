#!/usr/bin/env bash
# No window of the game can be lost by a minimise: when the window manager
# minimises one, by its own stock binding or at a program's request (the ICCCM
# WM_CHANGE_STATE that xdotool windowminimize sends), it comes straight back,
# active. Where the manager has a stock key that forces a size on a window
# (fluxbox's Alt+F10 maximise, icewm's Alt+F11 full screen), the window
# returns to its own size, which its picture fills.
#   minimise.sh PATH-TO-BINGO WINDOW-MANAGER
# The computer wins on its own; calls 75 ms apart keep the game short.
BINGO_SPEED=40
source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
bingo_begin "$1" "$2"

# Minimises a window the manager's way, then a program's way.
bingo_minimise() { # bingo_minimise WINDOW NAME
  local how
  if [[ $DESKTOP_MANAGER == icewm ]]; then
    echo "icewm minimises no window that has no minimise, nor at a program's request"
    return 0
  fi
  for how in manager program; do
    desktop_watch "$1"
    if [[ $how == manager ]]; then
      desktop_manager_minimise "$1" || desktop_fail "$DESKTOP_MANAGER has no minimise binding here"
    else
      desktop_wait_active "$1"
      xdotool windowminimize "$1"
    fi
    desktop_wait_event UnmapNotify 5 "$2: the $how's minimise"
    desktop_wait_normal "$1" 5 "'$2' back after the $how's minimise"
    desktop_watch_stop
  done
}

# The manager's stock key for a forced size; the window must return to SIZE.
bingo_forced_size() { # bingo_forced_size WINDOW NAME SIZE
  local id=$1 key
  case $DESKTOP_MANAGER in
  fluxbox) key=alt+F10 ;;
  icewm) key=alt+F11 ;;
  *) return 0 ;;
  esac
  desktop_watch "$id"
  desktop_keys "$id" "$key"
  desktop_wait_refused "$id" "$3" "'$2' after $DESKTOP_MANAGER's $key"
  desktop_watch_stop
  desktop_wait_active "$id" 5 "'$2' after $DESKTOP_MANAGER's $key"
}

echo "== 'Choose Numbers' under $DESKTOP_MANAGER"
bingo_start fast
desktop_wait_active "$BINGO_CHOOSER" 5 "'Choose Numbers' at start"
bingo_minimise "$BINGO_CHOOSER" "Choose Numbers"
bingo_forced_size "$BINGO_CHOOSER" "Choose Numbers" 377x313
bingo_keys_random "$BINGO_CHOOSER"

echo "== 'Play Bingo!'"
bingo_keys_play "$BINGO_CHOOSER" "'Play Bingo!' after Play"
bingo_minimise "$BINGO_PLAY" "Play Bingo!"
bingo_forced_size "$BINGO_PLAY" "Play Bingo!" 630x451

echo "== the boxes at the game's end"
bingo_wait_verdict
verdict=$BINGO_VERDICT
box=$BINGO_BOX
desktop_wait_active "$box" 5 "'$verdict'"
bingo_minimise "$box" "$verdict"
if [[ $DESKTOP_MANAGER != icewm ]]; then
  # The window under a box: the manager may take the box away with it.
  desktop_watch "$BINGO_PLAY"
  xdotool windowminimize "$BINGO_PLAY"
  desktop_wait_event UnmapNotify 5 "'Play Bingo!' under '$verdict': the program's minimise"
  desktop_watch_stop
  desktop_wait_normal "$BINGO_PLAY" 5 "'Play Bingo!' back from under '$verdict'" "$box"
  desktop_wait_normal "$box" 5 "'$verdict' back over 'Play Bingo!'"
fi
desktop_keys "$box" Return
continue=$(desktop_wait_window Continue)
desktop_wait_active "$continue" 5 "'Continue'"
bingo_minimise "$continue" Continue
desktop_keys "$continue" alt+n
bingo_check_ended "No at 'Continue'"
echo "PASS"
