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
blank=$(desktop_wait_still "$BINGO_CHOOSER" "$BINGO_CHOOSER_GRID" 5 "the blank card")
desktop_keys "$BINGO_CHOOSER" alt+r
desktop_wait_change "$BINGO_CHOOSER" "$BINGO_CHOOSER_GRID" "$blank" 5 "Alt+R filling the card" >/dev/null

echo "== 'Play Bingo!' after Play"
desktop_keys "$BINGO_CHOOSER" alt+p
play=$(desktop_wait_window "Play Bingo!")
desktop_wait_active "$play" 5 "'Play Bingo!' after Play"
desktop_keys "$play" alt+p
desktop_keys "$play" alt+p

echo "== the boxes at the game's end, then 'Choose Numbers' after Yes"
end=$(desktop_deadline 30)
until bingo_has_verdict; do
  (($(date +%s%3N) < end)) || desktop_fail "no winner within 30 s"
  sleep 0.05
done
verdict=$(desktop_has_window Winner && echo Winner || echo Loser)
desktop_keys "$(desktop_wait_window "$verdict")" Return
desktop_keys "$(desktop_wait_window Continue)" Return
chooser=$(desktop_wait_window "Choose Numbers")
desktop_wait_active "$chooser" 5 "'Choose Numbers' after Yes"

echo "== 'Play Bingo!' after Play again, and Alt+E"
desktop_keys "$chooser" alt+p
play=$(desktop_wait_window "Play Bingo!")
desktop_wait_active "$play" 5 "'Play Bingo!' after Play again"
desktop_keys "$play" alt+e
bingo_check_ended "Alt+E on 'Play Bingo!'"
echo "PASS"
