"""The game on its own clock, not sped up: the first call comes 3 s after
Play, clicks before it mark nothing, and Alt+E (END) ends the game.
    clock.py PATH-TO-BINGO"""
import sys
import time

import bingo
import desktop
from desktop import check, fail, say


def test():
    with bingo.Game(sys.argv[1]) as game:
        d = game.d
        say("== the first call comes 3 s after Play")
        chooser = game.start()
        game.keys_random(chooser)
        started = time.monotonic()
        game.click_control(chooser, bingo.CHOOSER, "cmdplay")
        play = d.wait_window(game.play_title)
        game.click_cells(play)
        clicked = time.monotonic() - started
        game.wait_first_call(play, 6)
        called = time.monotonic() - started
        say("first call seen %d ms after Play; all cells clicked by %d ms"
            % (called * 1000, clicked * 1000))
        check(called >= 2.9, "a number was called %d ms after Play, before its 3 s" % (called * 1000))
        if clicked < 2.5:
            # Every click came while nothing was called: none may mark a cell.
            states = game.player_states(play)
            if "x" in states:
                fail("clicks before any call marked cells: %s" % states)
        else:
            say("note: too slow to click before the first call; skipped that check")
        d.keys(play, "alt+e")
        game.check_ended("Alt+E on 'Play Bingo!'")


desktop.run(test)
