# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""No window of the game can be lost by a minimise: when the window manager
minimises one, by its own stock binding or at a program's request (the ICCCM
WM_CHANGE_STATE a program sends to the root), it comes straight back,
active. Where the manager has a stock key that forces a size on a window
(fluxbox's Alt+F10 maximise, icewm's Alt+F11 full screen), the window
returns to its own size, which its picture fills.
    minimise.py PATH-TO-BINGO WINDOW-MANAGER"""
import sys

import bingo
from desktop import check, say

# The computer wins on its own; calls a fortieth of the interval apart keep
# the game short.
SPEED = 40
FORCED_SIZE_KEYS = {"fluxbox": "alt+F10", "icewm": "alt+F11"}


def minimise(d, window, name):
    """Minimises a window the manager's way, then a program's way."""
    if d.manager == "icewm":
        say("icewm minimises no window that has no minimise, nor at a program's request")
        return
    for how in ("manager", "program"):
        watch = d.watch(window)
        if how == "manager":
            check(d.manager_minimise(window), "%s has no minimise binding here" % d.manager)
        else:
            d.wait_active(window)
            d.request_minimise(window)
        watch.wait("UnmapNotify", 5, "%s: the %s's minimise" % (name, how))
        d.wait_normal(window, 5, "'%s' back after the %s's minimise" % (name, how))
        watch.stop()


def forced_size(d, window, name, size):
    """The manager's stock key for a forced size; the window must return to
    its own size with neither state."""
    key = FORCED_SIZE_KEYS.get(d.manager)
    if key is None:
        return
    watch = d.watch(window)
    d.keys(window, key)
    what = "'%s' after %s's %s" % (name, d.manager, key)
    d.wait_refused(watch, size, what)
    watch.stop()
    d.wait_active(window, 5, what)


def test(game):
    d = game.d
    say("== 'Choose Numbers' under %s" % d.manager)
    chooser = game.start(fast=True, speed=SPEED)
    d.wait_active(chooser, 5, "'Choose Numbers' at start")
    minimise(d, chooser, "Choose Numbers")
    forced_size(d, chooser, "Choose Numbers", game.layout.size(bingo.CHOOSER))
    game.keys_random(chooser)

    say("== 'Play Bingo!'")
    play = game.keys_play(chooser, "'Play Bingo!' after Play")
    minimise(d, play, "Play Bingo!")
    forced_size(d, play, "Play Bingo!", game.layout.size(bingo.PLAY))

    say("== the boxes at the game's end")
    verdict, box = game.wait_verdict()
    d.wait_active(box, 5, "'%s'" % verdict)
    minimise(d, box, verdict)
    if d.manager != "icewm":
        # The window under a box: the manager may take the box away with it.
        watch = d.watch(play)
        d.request_minimise(play)
        watch.wait("UnmapNotify", 5, "'Play Bingo!' under '%s': the program's minimise" % verdict)
        watch.stop()
        d.wait_normal(play, 5, "'Play Bingo!' back from under '%s'" % verdict, box)
        d.wait_normal(box, 5, "'%s' back over 'Play Bingo!'" % verdict)
    d.keys(box, "Return")
    question = d.wait_window(game.question)
    d.wait_active(question, 5, "'Continue'")
    minimise(d, question, "Continue")
    d.keys(question, "alt+n")
    game.check_ended("No at 'Continue'")


bingo.run(test, sys.argv[2])
