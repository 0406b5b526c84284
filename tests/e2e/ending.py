# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A sped-up game to its end, OK clicked, "Play again?" answered No with
Alt+N: the game ends with status 0. The outcome box, OK's tick and all, has
loaded no image-format plugin: the tick is read as the PNG it is.
    ending.py PATH-TO-BINGO"""

import bingo
from desktop import check, say


def image_plugins(pid):
    """The image-format plugins the process has loaded."""
    with open("/proc/%d/maps" % pid) as maps:
        return sorted({line.split()[-1] for line in maps if "/imageformats/" in line})


def test(game):
    d = game.d
    say("== a game to its end")
    _, _, box = game.play_a_game()
    plugins = image_plugins(game.process.pid)
    check(not plugins, "the outcome box loaded %s" % ", ".join(plugins))
    question = game.click_ok(box, game.question)

    say("== No ends the game")
    d.keys(question, "alt+n")
    game.check_ended("No at 'Continue'")


bingo.run(test)
