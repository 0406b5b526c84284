# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The part of a user who starts the packaged game on a desktop, as a
desktop starts it, with the system's Qt and plugins only, and leaves with
Exit. The window's class must be the desktop entry's StartupWMClass, by
which window lists on X11 match a window to its entry.
    play_packaged.py PROGRAM STARTUP-WM-CLASS LOG"""
import sys

import bingo
import desktop
from desktop import check


def test():
    program, startup_class, log = sys.argv[1:4]
    with bingo.Game(program) as game, open(log, "w") as out:
        chooser = game.start(unset=("QT_PLUGIN_PATH", "LD_LIBRARY_PATH",
                                    "QT_QPA_PLATFORM_PLUGIN_PATH"), stdout=out, stderr=out)
        wm_class = game.d.wm_class(chooser)
        check(wm_class and wm_class[1] == startup_class,
              "window class %s is not the StartupWMClass '%s'" % (wm_class, startup_class))
        game.click_control(chooser, bingo.CHOOSER, "cmdEnd")
        game.check_ended("Exit on the packaged game")


desktop.run(test)
