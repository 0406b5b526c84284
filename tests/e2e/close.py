# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The window manager's close (openbox's Alt+F4, a WM_DELETE_WINDOW to the
window) on each window the game shows: it ends the game from either main
window, running or paused; goes on to "Continue" from the winner's box as
OK does; and leaves "Continue" open, as only Yes or No answer it.
    close.py PATH-TO-BINGO"""

import bingo
from desktop import check, say


def test(game):
    d = game.d
    say("== close on 'Choose Numbers'")
    chooser = game.start()
    d.close(chooser)
    game.check_ended("close on 'Choose Numbers'")

    say("== close on 'Play Bingo!' while it runs")
    game.start()
    play = game.deal()
    game.wait_first_call(play, 6)
    d.close(play)
    game.check_ended("close on a running 'Play Bingo!'")

    say("== close on 'Play Bingo!' while paused")
    game.start()
    play = game.deal()
    game.press_pause(play)
    d.close(play)
    game.check_ended("close on a paused 'Play Bingo!'")

    say("== close on the winner's box, then on 'Continue'")
    _, verdict, box = game.play_a_game()
    d.close(box)
    question = d.wait_window(game.question)
    check(not d.has_window(verdict), "'%s' is still open after its close" % verdict)
    d.close(question)
    d.stays(game.question, 1)
    check(game.process.poll() is None, "close on 'Continue' ended the game")
    check(not d.has_window(game.chooser_title), "close on 'Continue' answered Yes")

    say("== Alt+Y, then close on 'Choose Numbers' after a game")
    d.keys(question, "alt+y")
    chooser = d.wait_window(game.chooser_title)
    d.close(chooser)
    game.check_ended("close on 'Choose Numbers' after a game")


bingo.run(test)
