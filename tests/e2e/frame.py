# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
""""Choose Numbers" as the window manager sees it, and the two ways out of it
before any game: Random then the Exit button, and Alt+E on a blank card.
    frame.py PATH-TO-BINGO"""

import bingo
from desktop import check, say


def test(game):
    d = game.d
    say("== the frame of 'Choose Numbers'")
    chooser = game.start()
    game.check_frame(chooser, bingo.CHOOSER)

    say("== Random, then the Exit button")
    game.keys_random(chooser)
    check(not d.has_window(game.play_title), "Random opened '%s'" % game.play_title)
    game.click_control(chooser, bingo.CHOOSER, "cmdEnd")
    game.check_ended("Exit after Random")

    say("== Alt+E on a blank card")
    chooser = game.start()
    d.keys(chooser, "alt+e")
    game.check_ended("Alt+E before any game")


bingo.run(test)
