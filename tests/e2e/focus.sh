#!/usr/bin/env bash
# Each window of the game takes the keyboard focus when it appears, with no
# click, under a window manager Debian ships: "Choose Numbers" at start, "Play
# Bingo!" after Play, the boxes at a game's end, "Choose Numbers" after Yes
# and "Play Bingo!" again. Every key goes to whatever has the focus, as a
# player's does; the manager must name the expected window active first.
#   focus.sh PATH-TO-BINGO WINDOW-MANAGER
# The computer wins on its own; calls 75 ms apart keep the game short.
BINGO_SPEED=40
source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
bingo_begin "$1" "$2"

echo "== 'Choose Numbers' at start, under $DESKTOP_MANAGER"
bingo_start fast
desktop_pointer_away
desktop_wait_active "$BINGO_CHOOSER" 5 "'Choose Numbers' at start"
bingo_keys_random "$BINGO_CHOOSER"

echo "== 'Play Bingo!' after Play"
bingo_keys_play "$BINGO_CHOOSER" "'Play Bingo!' after Play"
button=$(desktop_wait_still "$BINGO_PLAY" "$BINGO_PAUSE_BUTTON" 5 "the Pause button")
desktop_keys "$BINGO_PLAY" alt+p
desktop_wait_change "$BINGO_PLAY" "$BINGO_PAUSE_BUTTON" "$button" 5 "Alt+P on Pause" >/dev/null
desktop_wait_still "$BINGO_PLAY" "$BINGO_PAUSE_BUTTON" 5 "the Play button" >/dev/null
desktop_keys "$BINGO_PLAY" alt+p

echo "== the boxes at the game's end, then 'Choose Numbers' after Yes"
bingo_wait_verdict
verdict=$BINGO_VERDICT
box=$BINGO_BOX
desktop_keys "$box" Return
continue=$(desktop_wait_window Continue)
desktop_keys "$continue" Return
chooser=$(desktop_wait_window "Choose Numbers")
desktop_wait_active "$chooser" 5 "'Choose Numbers' after Yes"

echo "== 'Play Bingo!' after Play again, and Alt+E"
bingo_keys_play "$chooser" "'Play Bingo!' after Play again"
desktop_keys "$BINGO_PLAY" alt+e
bingo_check_ended "Alt+E on 'Play Bingo!'"
echo "PASS"
