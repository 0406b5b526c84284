# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Each window of the game takes the keyboard focus when it appears, with no
click, under a window manager Debian ships: "Choose Numbers" at start, "Play
Bingo!" after Play, the boxes at a game's end, "Choose Numbers" after Yes
and "Play Bingo!" again. Every key goes to whatever has the focus, as a
player's does; the manager must name the expected window active first.
    focus.py PATH-TO-BINGO WINDOW-MANAGER"""
import sys

import bingo
from desktop import say

# The computer wins on its own; calls a fortieth of the interval apart keep
# the game short.
SPEED = 40


def test(game):
    d = game.d
    say("== 'Choose Numbers' at start, under %s" % d.manager)
    d.pointer_rest()
    chooser = game.start(fast=True, speed=SPEED)
    d.wait_active(chooser, 5, "'Choose Numbers' at start")
    game.keys_random(chooser)

    say("== 'Play Bingo!' after Play")
    play = game.keys_play(chooser, "'Play Bingo!' after Play")
    game.press_pause(play, "Alt+P on Pause")
    d.keys(play, "alt+p")

    say("== the boxes at the game's end, then 'Choose Numbers' after Yes")
    verdict, box = game.wait_verdict()
    d.keys(box, "Return")
    question = d.wait_window(game.question)
    d.keys(question, "Return")
    chooser = d.wait_window(game.chooser_title)
    d.wait_active(chooser, 5, "'Choose Numbers' after Yes")

    say("== 'Play Bingo!' after Play again, and Alt+E")
    play = game.keys_play(chooser, "'Play Bingo!' after Play again")
    d.keys(play, "alt+e")
    game.check_ended("Alt+E on 'Play Bingo!'")


bingo.run(test, sys.argv[2])
