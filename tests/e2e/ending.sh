#!/usr/bin/env bash
# A sped-up game to its end, OK clicked, "Play again?" answered No with
# Alt+N: the game ends with status 0.
#   ending.sh PATH-TO-BINGO
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/desktop.sh"
source "$here/bingo.sh"
BINGO=$(realpath "$1")
desktop_start

echo "== a game to its end"
bingo_start fast
bingo_deal
verdict=$(bingo_play_to_end "$BINGO_PLAY")
echo "verdict: $verdict"
box=$(desktop_wait_window "$verdict")
size=$(desktop_client_size "$box")
# OK sits in the box's bottom right-hand corner.
desktop_click "$box" $((${size%x*} - 52)) $((${size#*x} - 24))
continue=$(desktop_wait_window Continue)

echo "== No ends the game"
desktop_keys "$continue" alt+n
bingo_check_ended "No at 'Continue'"
echo "PASS"
