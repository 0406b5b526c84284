#!/usr/bin/env bash
# The game on its own clock, not sped up: the first call comes 3 s after
# Play, clicks before it mark nothing, and Alt+E (END) ends the game.
#   clock.sh PATH-TO-BINGO
source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
bingo_begin "$1"

echo "== the first call comes 3 s after Play"
bingo_start
blank=$(desktop_wait_still "$BINGO_CHOOSER" "$BINGO_CHOOSER_GRID" 5 "the blank card")
desktop_keys "$BINGO_CHOOSER" alt+r
# An access key clicks its button only when the press has been shown a while.
desktop_wait_change "$BINGO_CHOOSER" "$BINGO_CHOOSER_GRID" "$blank" 5 "Random filling the card" >/dev/null
started=$(date +%s%3N)
desktop_click "$BINGO_CHOOSER" $BINGO_CHOOSER_PLAY
play=$(desktop_wait_window "Play Bingo!")
bingo_click_cells "$play"
clicked=$(desktop_ms_since "$started")
bingo_wait_first_call "$play" 6
called=$(desktop_ms_since "$started")
echo "first call seen ${called} ms after Play; all cells clicked by ${clicked} ms"
((called >= 2900)) || desktop_fail "a number was called ${called} ms after Play, before its 3 s"
if ((clicked < 2500)); then
  # Every click came while nothing was called: none may mark a cell.
  states=$(bingo_player_states "$play")
  [[ $states == *x* ]] && desktop_fail "clicks before any call marked cells: $states"
else
  echo "note: too slow to click before the first call; skipped that check"
fi
desktop_keys "$play" alt+e
bingo_check_ended "Alt+E on 'Play Bingo!'"

echo "PASS"
