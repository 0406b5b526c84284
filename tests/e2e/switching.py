"""A game covered by another program's window is found again with the
desktop's own window switching: a quick Alt+Tab, typed through XTest as a
player types it, brings back "Choose Numbers", "Play Bingo!" and the box of
the outcome in turn, each active, and its access keys then work: Alt+P plays
the card, Alt+P on Pause changes its caption, Return answers the box.
    switching.py PATH-TO-BINGO WINDOW-MANAGER"""
import subprocess
import sys

import bingo
import desktop
from desktop import Not, Timeout, check, say, until

# The computer wins on its own; calls 75 ms apart keep the game short.
SPEED = 40


class Covers:
    """Another program's windows (Debian's xlogo), each opened over the
    whole of the game's window and taking the focus, as any program
    started meanwhile would."""

    def __init__(self, d):
        self.d, self.count = d, 0

    def cover(self, window, what):
        self.count += 1
        title = "cover %d" % self.count
        x, y = self.d.position(window)
        width, height = self.d.client_size(window)
        self.d.launch(["xlogo", "-title", title,
                       "-geometry", "%dx%d+%d+%d" % (width + 200, height + 200,
                                                     max(0, x - 100), max(0, y - 100))],
                      stderr=subprocess.DEVNULL)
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
    with bingo.Game(sys.argv[1], sys.argv[2]) as game:
        d = game.d
        covers = Covers(d)
        say("== 'Choose Numbers' under %s, covered, then Alt+Tab" % d.manager)
        d.pointer_rest()
        chooser = game.start(fast=True, speed=SPEED)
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
