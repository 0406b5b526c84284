#!/usr/bin/env bash
# A whole game as a player plays it, sped up: a refused blank card, Random,
# Play, marks, Pause, the game's end, "Play again?" answered Yes, a fresh
# second game on the same card, and END.
#   game.sh PATH-TO-BINGO
source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
bingo_begin "$1"

echo "== Play on a blank card opens nothing"
bingo_start fast
chooser=$BINGO_CHOOSER
desktop_pointer_away
blank=$(desktop_wait_still "$chooser" "$BINGO_CHOOSER_GRID" 5 "the blank card")
desktop_click "$chooser" $BINGO_CHOOSER_PLAY
end=$(desktop_deadline 1)
while (($(date +%s%3N) < end)); do
  desktop_has_window "Play Bingo!" && desktop_fail "Play on a blank card opened 'Play Bingo!'"
  desktop_has_window "Choose Numbers" || desktop_fail "Play on a blank card hid 'Choose Numbers'"
  sleep 0.05
done

echo "== Random, Play: the frame of 'Play Bingo!'"
desktop_pointer_away
desktop_keys "$chooser" alt+r
desktop_wait_change "$chooser" "$BINGO_CHOOSER_GRID" "$blank" 5 "Random filling the card" >/dev/null
card=$(mktemp -p "$DESKTOP_SCRATCH" --suffix=.png)
desktop_wait_still "$chooser" "$BINGO_CHOOSER_GRID" 5 "the card after Random" >/dev/null
desktop_shot_region "$chooser" "$BINGO_CHOOSER_GRID" "$card"
desktop_keys "$chooser" alt+p
play=$(desktop_wait_window "Play Bingo!")
size=$(desktop_client_size "$play")
[[ $size == 630x451 ]] || desktop_fail "client size $size, not 630x451"
hints=$(desktop_size_hints "$play")
[[ $hints == "630x451 630x451" ]] || desktop_fail "size hints (min max) '$hints', not fixed at 630x451"
functions=$(desktop_motif_functions "$play")
((functions & 56)) && desktop_fail "_MOTIF_WM_HINTS still grants functions $((functions & 56)) of minimise/maximise/close"
desktop_skips_taskbar "$play" || desktop_fail "'Play Bingo!' does not skip the task bar"
desktop_wait_gone "Choose Numbers" 5

echo "== calls come sped up, and only clicks mark cells"
# 3 s on the game's clock; far sooner under libfaketime.
start=$(date +%s%3N)
bingo_wait_first_call "$play" 2.5 "libfaketime did not speed the calls up: no call"
echo "first sped-up call seen $(desktop_ms_since "$start") ms after the window"
shown=$(desktop_signature "$play" "$BINGO_DISPLAY")
for _ in 1 2 3 4; do
  shown=$(bingo_wait_call "$play" "$shown")
done
states=$(bingo_player_states "$play")
[[ $states == ooooooooooooooooooooooooo ]] || desktop_fail "cells marked with no click: $states"
marked=
for _ in $(seq 30); do
  bingo_click_cells "$play"
  states=$(bingo_player_states "$play")
  if [[ $states == *x* ]]; then
    marked=$states
    break
  fi
  bingo_has_verdict && break
  shown=$(bingo_wait_call "$play" "$shown")
done
[[ -n $marked ]] || desktop_fail "clicking every cell after many calls marked none"
echo "marked by clicks: $marked"

echo "== Pause stops the calls, Play resumes them"
button=$(desktop_signature "$play" "$BINGO_PAUSE_BUTTON")
desktop_keys "$play" alt+p
desktop_wait_change "$play" "$BINGO_PAUSE_BUTTON" "$button" 5 "Alt+P on Pause" >/dev/null
desktop_wait_still "$play" "$BINGO_PAUSE_BUTTON" 5 "the Pause button" >/dev/null
shown=$(desktop_signature "$play" "$BINGO_DISPLAY")
# Five sped-up intervals.
desktop_check_unchanged "$play" "$BINGO_DISPLAY" "$shown" 1.5 "a number was called while paused"
desktop_click "$play" $BINGO_PAUSE
shown=$(bingo_wait_call "$play" "$shown")

echo "== the game runs to its end"
verdict=$(bingo_play_to_end "$play")
echo "verdict: $verdict"
shown=$(desktop_signature "$play" "$BINGO_DISPLAY")
desktop_check_unchanged "$play" "$BINGO_DISPLAY" "$shown" 1 "numbers are still called after '$verdict'"
box=$(desktop_wait_window "$verdict")
desktop_keys "$box" Return
continue=$(desktop_wait_window Continue)
desktop_has_window "$verdict" && desktop_fail "'$verdict' is still open after OK"

echo "== Escape does not answer 'Continue'; Enter (Yes) brings back the card"
desktop_keys "$continue" Escape
desktop_stays Continue 1
kill -0 "$BINGO_PID" || desktop_fail "Escape on 'Continue' ended the game"
desktop_has_window "Choose Numbers" && desktop_fail "Escape on 'Continue' answered Yes"
desktop_keys "$continue" Return
chooser=$(desktop_wait_window "Choose Numbers")
desktop_wait_gone "Play Bingo!" 5
desktop_has_window Continue && desktop_fail "'Continue' still open after Yes"
# A window manager forgets the state of a withdrawn window.
desktop_skips_taskbar "$chooser" || desktop_fail "'Choose Numbers' shown again does not skip the task bar"
desktop_pointer_away
desktop_wait_active "$chooser" 5 "'Choose Numbers' after Yes"
again=$(mktemp -p "$DESKTOP_SCRATCH" --suffix=.png)
desktop_wait_still "$chooser" "$BINGO_CHOOSER_GRID" 5 "the card after Yes" >/dev/null
desktop_shot_region "$chooser" "$BINGO_CHOOSER_GRID" "$again"
differing=$(compare -metric AE "$card" "$again" null: 2>&1 || true)
[[ $differing == 0 ]] || desktop_fail "the card after Yes differs from the one played ($differing pixels)"

echo "== Play starts a fresh game"
burst=$(mktemp -d -p "$DESKTOP_SCRATCH")
xdotool mousemove --window "$chooser" $BINGO_CHOOSER_PLAY click --delay 1 1
# The next call is only 300 ms away: shots as fast as they come, looked at
# afterwards. The first one with the display drawn must show it empty.
n=100
end=$(desktop_deadline 2)
while ((n < 130 && $(date +%s%3N) < end)); do
  import -silent -window "$play" "$burst/$n.ppm" 2>/dev/null && n=$((n + 1))
done
state=unpainted
for shot in "$burst"/*.ppm; do
  [[ -e $shot ]] || continue
  state=$(bingo_display_state "$shot")
  [[ $state == unpainted ]] || break
done
[[ $state == empty ]] || desktop_fail "the call display is not empty at the new game's start ($state)"
desktop_skips_taskbar "$play" || desktop_fail "'Play Bingo!' shown again does not skip the task bar"
echo "display drawn in shot $(($(basename "$shot" .ppm) - 99)) of $((n - 100))"
board=$(desktop_white_pixels "$shot" "$BINGO_BOARD")
((board < 5)) || desktop_fail "the board still shows called numbers at the new game's start"
states=$(bingo_card_states "$shot" player)
[[ $states == ooooooooooooooooooooooooo ]] || desktop_fail "player's cells still marked at the new game's start: $states"
states=$(bingo_card_states "$shot" computer)
[[ $states == ooooooooooooooooooooooooo ]] || desktop_fail "computer's cells still marked at the new game's start: $states"
bingo_wait_first_call "$play" 5

echo "== END"
desktop_click "$play" $BINGO_END
bingo_check_ended "END"
echo "PASS"
