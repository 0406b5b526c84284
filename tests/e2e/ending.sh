#!/usr/bin/env bash
# A sped-up game to its end, OK clicked, "Play again?" answered No with
# Alt+N: the game ends with status 0.
#   ending.sh PATH-TO-BINGO
source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
bingo_begin "$1"

echo "== a game to its end"
bingo_start fast
bingo_deal
verdict=$(bingo_play_to_end "$BINGO_PLAY")
echo "verdict: $verdict"
box=$(desktop_wait_window "$verdict")
continue=$(bingo_click_ok "$box" Continue)

echo "== No ends the game"
desktop_keys "$continue" alt+n
bingo_check_ended "No at 'Continue'"
echo "PASS"
