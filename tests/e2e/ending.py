"""A sped-up game to its end, OK clicked, "Play again?" answered No with
Alt+N: the game ends with status 0.
    ending.py PATH-TO-BINGO"""
import sys

import bingo
import desktop
from desktop import say


def test():
    with bingo.Game(sys.argv[1]) as game:
        d = game.d
        say("== a game to its end")
        _, _, box = game.play_a_game()
        question = game.click_ok(box, game.question)

        say("== No ends the game")
        d.keys(question, "alt+n")
        game.check_ended("No at 'Continue'")


desktop.run(test)
