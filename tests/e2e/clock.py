# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game on its own clock, not sped up: the first call comes a whole
interval after Play, the design's 3 s, clicks before it mark nothing, and
Alt+E (END) ends the game.
    clock.py PATH-TO-BINGO"""
import time

import bingo
from desktop import check, fail, say

# The design calls a number every 3 s.
DESIGN_INTERVAL = 3.0
# The first call may be seen this much before its time; the clicks end at
# least CLICKED before it for a picture of the card before it as well.
EARLY, CLICKED = 0.1, 0.5


def test(game):
    d = game.d
    interval = game.facts.interval
    say("== the first call comes %g s after Play" % interval)
    chooser = game.start()
    game.keys_random(chooser)
    started = time.monotonic()
    game.click_control(chooser, bingo.CHOOSER, "cmdplay")
    play = d.wait_window(game.play_title)
    game.click_cells(play)
    clicked = time.monotonic() - started
    game.wait_first_call(play, 2 * interval)
    called = time.monotonic() - started
    say("first call seen %d ms after Play; all cells clicked by %d ms"
        % (called * 1000, clicked * 1000))
    check(called >= interval - EARLY, "a number was called %d ms after Play, before its %g s"
          % (called * 1000, interval))
    check(interval == DESIGN_INTERVAL, "the game calls every %g s; the design calls every %g s"
          % (interval, DESIGN_INTERVAL))
    if clicked < interval - CLICKED:
        # Every click came while nothing was called: none may mark a cell.
        states = game.player_states(play)
        if "x" in states:
            fail("clicks before any call marked cells: %s" % states)
    else:
        say("note: too slow to click before the first call; skipped that check")
    d.keys(play, "alt+e")
    game.check_ended("Alt+E on 'Play Bingo!'")


bingo.run(test)
