# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A window's state belongs to the manager once the window is shown: through
minimise after minimise and the game's return from each, the manager's
_NET_WM_STATE of the window comes out right every time, with neither the
hidden state left on a window that is shown, Normal and active, nor the
focused state lost where the manager gives it. The minimise comes in turn
from the manager's own binding and from a program's request, or from the
request alone where the binding minimises no window that offers no minimise
(xfwm4). Both windows, the play window paused so that no box opens.
    states.py PATH-TO-BINGO WINDOW-MANAGER"""
import sys

import bingo
from desktop import Not, check, holds, say, until

CYCLES = 20
# The managers whose own binding minimises the game's windows.
BINDINGS = ("kwin_x11",)
SPEED = 10


def state_right(d, window, focused):
    """Not what is wrong with the window's state, or True."""
    state = d.net_wm_state(window)
    if "_NET_WM_STATE_HIDDEN" in state:
        return Not("hidden while shown: %s" % state)
    if focused and "_NET_WM_STATE_FOCUSED" not in state:
        return Not("focused lost: %s" % state)
    return True


def cycles(d, window, name):
    # The focused state, where this manager gives it, before any minimise.
    focused = "_NET_WM_STATE_FOCUSED" in d.net_wm_state(window)
    say("%s: %s with the focus" % (d.manager, "_NET_WM_STATE_FOCUSED" if focused else "no state"))
    for cycle in range(1, CYCLES + 1):
        how = "manager" if cycle % 2 and d.manager in BINDINGS else "program"
        what = "'%s', minimise %d by the %s" % (name, cycle, how)
        watch = d.watch(window)
        if how == "manager":
            check(d.manager_minimise(window), "%s has no minimise binding here" % d.manager)
        else:
            d.wait_active(window, 5, what)
            d.request_minimise(window)
        watch.wait("UnmapNotify", 5, what)
        d.wait_normal(window, 5, "%s: back" % what)
        watch.stop()
        until("%s: the state of the window back" % what,
              lambda: state_right(d, window, focused), 2)
        # A stale state is one that stays.
        holds("%s: the state of the window" % what, lambda: state_right(d, window, focused), 0.3)


def test(game):
    d = game.d
    d.pointer_rest()
    chooser = game.start(fast=True, speed=SPEED)
    d.wait_active(chooser, 5, "'Choose Numbers' at start")
    cycles(d, chooser, game.chooser_title)
    game.keys_random(chooser)
    play = game.keys_play(chooser, "'Play Bingo!' after the minimises of the chooser")
    game.press_pause(play)
    cycles(d, play, game.play_title)
    d.keys(play, "alt+e")
    game.check_ended("Alt+E after the minimises")


bingo.run(test, sys.argv[2])
