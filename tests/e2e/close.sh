#!/usr/bin/env bash
# The window manager's close (openbox's Alt+F4, a WM_DELETE_WINDOW to the
# window) on each window the game shows: it ends the game from either main
# window, running or paused; goes on to "Continue" from the winner's box as
# OK does; and leaves "Continue" open, as only Yes or No answer it.
#   close.sh PATH-TO-BINGO
source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
bingo_begin "$1"

echo "== close on 'Choose Numbers'"
bingo_start
desktop_close "$BINGO_CHOOSER"
bingo_check_ended "close on 'Choose Numbers'"

echo "== close on 'Play Bingo!' while it runs"
bingo_start
bingo_deal
bingo_wait_first_call "$BINGO_PLAY" 6
desktop_close "$BINGO_PLAY"
bingo_check_ended "close on a running 'Play Bingo!'"

echo "== close on 'Play Bingo!' while paused"
bingo_start
bingo_deal
button=$(desktop_wait_still "$BINGO_PLAY" "$BINGO_PAUSE_BUTTON" 5 "the Pause button")
desktop_keys "$BINGO_PLAY" alt+p
desktop_wait_change "$BINGO_PLAY" "$BINGO_PAUSE_BUTTON" "$button" 5 "Alt+P on Pause" >/dev/null
desktop_wait_still "$BINGO_PLAY" "$BINGO_PAUSE_BUTTON" 5 "the Pause button" >/dev/null
desktop_close "$BINGO_PLAY"
bingo_check_ended "close on a paused 'Play Bingo!'"

echo "== close on the winner's box, then on 'Continue'"
bingo_start fast
bingo_deal
verdict=$(bingo_play_to_end "$BINGO_PLAY")
echo "verdict: $verdict"
box=$(desktop_wait_window "$verdict")
desktop_close "$box"
continue=$(desktop_wait_window Continue)
desktop_has_window "$verdict" && desktop_fail "'$verdict' is still open after its close"
desktop_close "$continue"
desktop_stays Continue 1
kill -0 "$BINGO_PID" || desktop_fail "close on 'Continue' ended the game"
desktop_has_window "Choose Numbers" && desktop_fail "close on 'Continue' answered Yes"

echo "== Alt+Y, then close on 'Choose Numbers' after a game"
desktop_keys "$continue" alt+y
chooser=$(desktop_wait_window "Choose Numbers")
desktop_close "$chooser"
bingo_check_ended "close on 'Choose Numbers' after a game"
echo "PASS"
