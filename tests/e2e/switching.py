# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A game covered by another program's window is found again with the
desktop's own window switching: a quick Alt+Tab, typed through XTest as a
player types it, brings back "Choose Numbers", "Play Bingo!" and the box of
the outcome in turn, each active, and its access keys then work: Alt+P plays
the card, Alt+P on Pause changes its caption, Return answers the box.
Under GNOME's shell on Wayland the game is an X client of the shell's
XWayland, as the shell starts it, and the keys are given to the shell
itself, through its own remote-desktop input; where the shell cannot start
or switches no window here the test says why and is skipped.
    switching.py PATH-TO-BINGO WINDOW-MANAGER|gnome-shell"""
import subprocess
import sys

import bingo
import compositors
import desktop
from desktop import Not, Timeout, check, say, until

# The computer wins on its own; calls a fortieth of the interval apart keep
# the game short.
SPEED = 40


class Covers:
    """Another program's windows (Debian's xlogo), each opened over the
    whole of the game's window and taking the focus, as any program
    started meanwhile would."""

    def __init__(self, d):
        self.d, self.count, self.processes = d, 0, []

    def cover(self, window, what):
        self.count += 1
        title = "cover %d" % self.count
        x, y = self.d.position(window)
        width, height = self.d.client_size(window)
        self.processes.append(self.d.launch(["xlogo", "-title", title,
                       "-geometry", "%dx%d+%d+%d" % (width + 200, height + 200,
                                                     max(0, x - 100), max(0, y - 100))],
                      stderr=subprocess.DEVNULL))
        cover = self.d.wait_window(title)
        try:
            self.d.wait_active(cover, 3, "'%s' over %s" % (title, what))
        except Timeout:
            # A manager that keeps the focus where it was at a new window's
            # map (focus stealing prevention): the player clicks the new one.
            self.d.click(cover, 20, 20)
            self.d.wait_active(cover, 5, "'%s' over %s, clicked" % (title, what))
        check(self.d.active_window() != window, "%s still active under '%s'" % (what, title))
        return cover


def switch_back(d, window, what):
    """A quick Alt+Tab, typed to whatever has the focus; `window` must be
    active again. On a loaded machine a manager can still be busy with the
    new window's map and let the keys go: the player presses them again."""
    def back():
        d.keys(None, "alt+Tab")
        try:
            d.wait_active(window, 2, what)
            return True
        except Timeout:
            now = d.active_window()
            return Not("active: %s (%s)" % (now and hex(now), now and d.title(now)))
    until("%s by Alt+Tab" % what, back, 12, 0)


def test():
    if sys.argv[2] != "gnome-shell":
        with bingo.Game(sys.argv[1], sys.argv[2]) as game:
            play_covered(game)
        return
    # GNOME on Wayland, the game started as the shell starts it: an X client
    # of the shell's XWayland.
    with compositors.GnomeShell() as shell, bingo.Game(sys.argv[1], on=shell.x) as game:
        check_switching(shell.x)
        play_covered(game, shell.session(), ("QT_QPA_PLATFORM",))


def check_switching(d):
    """Skips the test unless the desktop's Alt+Tab brings one program's
    window back from under another program's here, with no game at all:
    the game's part cannot be judged where nothing is switched to."""
    # xlogo, as the covers are: mutter focuses no window that takes no
    # input (xclock), so it would never be switched to.
    probe = d.launch(["xlogo", "-title", "switch probe"], stderr=subprocess.DEVNULL)
    covers = Covers(d)
    try:
        window = d.wait_window("switch probe")
        d.wait_active(window, 5, "'switch probe'")
        covers.cover(window, "'switch probe'")
        switch_back(d, window, "'switch probe' back")
    except Timeout as timeout:
        desktop.skip("%s cannot switch windows by Alt+Tab here: %s" % (d.manager, timeout))
    finally:
        for process in (probe, *covers.processes):
            process.kill()
            process.wait()


def play_covered(game, session=None, unset=()):
    d = game.d
    covers = Covers(d)
    say("== 'Choose Numbers' under %s, covered, then Alt+Tab" % d.manager)
    if d.keyboard is d:
        d.pointer_rest()
    chooser = game.start(fast=True, speed=SPEED, env=session, unset=unset, timeout=20)
    d.wait_active(chooser, 5, "'Choose Numbers' at start")
    game.keys_random(chooser)
    covers.cover(chooser, "'Choose Numbers'")
    switch_back(d, chooser, "'Choose Numbers' back")
    play = game.keys_play(chooser, "'Play Bingo!' after Alt+P on the chooser found again")

    say("== 'Play Bingo!' covered, then Alt+Tab")
    game.press_pause(play, "Alt+P on Pause")
    covers.cover(play, "'Play Bingo!'")
    switch_back(d, play, "'Play Bingo!' back")
    game.press_pause(play, "Alt+P on Play, the window found again")

    say("== the box of the outcome covered, then Alt+Tab")
    verdict, box = game.wait_verdict()
    d.wait_active(box, 5, "'%s'" % verdict)
    covers.cover(box, "'%s'" % verdict)
    switch_back(d, box, "'%s' back" % verdict)
    d.keys(box, "Return")
    question = d.wait_window(game.question)
    d.wait_active(question, 5, "'%s'" % game.question)
    d.keys(question, "alt+n")
    game.check_ended("No at '%s'" % game.question)


desktop.run(test)
