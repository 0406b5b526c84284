#!/usr/bin/env bash
# "Choose Numbers" as the window manager sees it, and the two ways out of it
# before any game: Random then the Exit button, and Alt+E on a blank card.
#   frame.sh PATH-TO-BINGO
source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
bingo_begin "$1"

echo "== the frame of 'Choose Numbers'"
bingo_start
size=$(desktop_client_size "$BINGO_CHOOSER")
[[ $size == 377x313 ]] || desktop_fail "client size $size, not 377x313"
hints=$(desktop_size_hints "$BINGO_CHOOSER")
[[ $hints == "377x313 377x313" ]] || desktop_fail "size hints (min max) '$hints', not fixed at 377x313"
functions=$(desktop_motif_functions "$BINGO_CHOOSER")
# 8 minimise, 16 maximise, 32 close: none may be offered.
((functions & 56)) && desktop_fail "_MOTIF_WM_HINTS still grants functions $((functions & 56)) of minimise/maximise/close"
desktop_skips_taskbar "$BINGO_CHOOSER" ||
  desktop_fail "_NET_WM_STATE lacks _NET_WM_STATE_SKIP_TASKBAR: $(desktop_net_wm_state "$BINGO_CHOOSER" | tr '\n' ' ')"

echo "== Random, then the Exit button"
grid=$(desktop_wait_still "$BINGO_CHOOSER" "$BINGO_CHOOSER_GRID" 5 "the blank card")
desktop_keys "$BINGO_CHOOSER" alt+r
desktop_wait_change "$BINGO_CHOOSER" "$BINGO_CHOOSER_GRID" "$grid" 5 "Alt+R filling the card" >/dev/null
desktop_has_window "Play Bingo!" && desktop_fail "Random opened 'Play Bingo!'"
desktop_click "$BINGO_CHOOSER" $BINGO_CHOOSER_EXIT
bingo_check_ended "Exit after Random"

echo "== Alt+E on a blank card"
bingo_start
desktop_keys "$BINGO_CHOOSER" alt+e
bingo_check_ended "Alt+E before any game"
echo "PASS"
