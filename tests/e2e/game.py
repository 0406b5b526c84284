# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A whole game as a player plays it, sped up: a refused blank card, Random,
Play, marks, Pause, the game's end, "Play again?" answered Yes, a fresh
second game on the same card, and END, with nothing printed on the way.
    game.py PATH-TO-BINGO"""
import os
import time

import bingo
from desktop import Not, check, fail, holds, say

FRESH = "o" * 25
# The calls this many times as fast as the game's own clock.
SPEED = 5


def test(game):
    d, layout = game.d, game.layout
    grid, display = layout.grid(), layout.display()

    say("== Play on a blank card opens nothing")
    # Calls a fifth of the interval apart: at a tenth a loaded machine
    # could see the computer win before the first round of clicks was over.
    printed = os.path.join(d.scratch, "bingo.err")
    with open(printed, "w") as err:
        chooser = game.start(fast=True, speed=SPEED, stderr=err)
    d.pointer_away()
    blank = d.wait_still(chooser, grid, 5, "the blank card")
    game.click_control(chooser, bingo.CHOOSER, "cmdplay")

    def refused():
        if d.has_window(game.play_title):
            return Not("Play on a blank card opened '%s'" % game.play_title)
        return d.has_window(game.chooser_title) or Not(
            "Play on a blank card hid '%s'" % game.chooser_title)
    holds("a blank card refused", refused, 1)

    say("== Random, Play: the frame of 'Play Bingo!'")
    d.pointer_away()
    d.keys(chooser, "alt+r")
    d.wait_change(chooser, grid, blank, 5, "Random filling the card")
    card = d.wait_still(chooser, grid, 5, "the card after Random")
    d.keys(chooser, "alt+p")
    play = d.wait_window(game.play_title)
    game.check_frame(play, bingo.PLAY)
    d.wait_gone(game.chooser_title, 5)

    say("== calls come sped up, and mark nothing by themselves")
    # A whole interval on the game's clock; far sooner under libfaketime.
    start = time.monotonic()
    game.wait_first_call(play, 0.8 * game.facts.interval,
                         "libfaketime did not speed the calls up: no call")
    say("first sped-up call seen %d ms after the window" % ((time.monotonic() - start) * 1000))
    shown = d.grab(play, display)
    for _ in range(4):
        shown = game.wait_call(play, shown)
    states = game.player_states(play)
    check(states == FRESH, "cells marked with no click: %s" % states)

    # Before any cell is marked: a sped-up game on a loaded machine can
    # otherwise be over before Pause is pressed.
    say("== Pause stops the calls, Play resumes them")
    game.press_pause(play)
    shown = d.grab(play, display)
    d.unchanged(play, display, shown, 2.5 * game.facts.spacing(SPEED),
                "a number was called while paused")
    game.click_control(play, bingo.PLAY, "cmdPause")
    shown = game.wait_call(play, shown)

    say("== only clicks mark cells")
    start = time.monotonic()
    seen = {}

    def marked():
        seen["states"] = game.player_states(play)
        # An outcome box opening over the card, still unpainted, reads
        # as marked cells: no picture taken with a box up counts.
        return "x" in seen["states"] and not game.has_verdict()
    verdict = game.play_to_end(play, enough=marked)
    check(verdict is None, "clicking the cells after many calls marked none (%.1f s, "
          "outcome shown: %s, cells last read: %s)"
          % (time.monotonic() - start, verdict, seen.get("states")))
    say("marked by clicks: %s" % seen["states"])

    say("== the game runs to its end")
    verdict = game.play_to_end(play)
    say("verdict: %s" % verdict)
    shown = d.grab(play, display)
    d.unchanged(play, display, shown, 1, "numbers are still called after '%s'" % verdict)
    box = d.wait_window(verdict)
    # A box is a window of its own in a switcher too.
    game.check_icon(box)

    question = game.return_ok(box, game.question)
    check(not d.has_window(verdict), "'%s' is still open after OK" % verdict)

    say("== Escape does not answer 'Continue'; Enter (Yes) brings back the card")
    d.keys(question, "Escape")
    d.stays(game.question, 1)
    check(game.process.poll() is None, "Escape on 'Continue' ended the game")
    check(not d.has_window(game.chooser_title), "Escape on 'Continue' answered Yes")
    d.keys(question, "Return")
    chooser = d.wait_window(game.chooser_title)
    d.wait_gone(game.play_title, 5)
    check(not d.has_window(game.question), "'Continue' still open after Yes")
    d.pointer_away()
    d.wait_active(chooser, 5, "'Choose Numbers' after Yes")
    again = d.wait_still(chooser, grid, 5, "the card after Yes")
    differing = card.differing_pixels(again)
    check(differing == 0, "the card after Yes differs from the one played (%d pixels)" % differing)

    say("== Play starts a fresh game")
    game.click_control(chooser, bingo.CHOOSER, "cmdplay")
    # The next call is only a sped-up interval away: pictures as fast as
    # they come, looked at afterwards. The first one with the display
    # drawn must show it empty.
    shots = d.burst(play, 30, 2)
    first = next((i for i, shot in enumerate(shots)
                  if game.display_state(shot) != "unpainted"), None)
    if first is None:
        fail("the call display is not drawn in any of %d pictures" % len(shots))
    shot = shots[first]
    state = game.display_state(shot)
    check(state == "empty", "the call display is not empty at the new game's start (%s)" % state)
    say("display drawn in picture %d of %d" % (first + 1, len(shots)))
    check(shot.white_pixels(layout.board()) < 5,
          "the board still shows called numbers at the new game's start")
    states = game.card_states(shot)
    check(states == FRESH, "player's cells still marked at the new game's start: %s" % states)
    states = game.card_states(shot, bingo.COMPUTER_CELLS)
    check(states == FRESH, "computer's cells still marked at the new game's start: %s" % states)
    game.wait_first_call(play, 5)

    say("== END")
    game.click_control(play, bingo.PLAY, "cmdEnd")
    game.check_ended("END")
    # A normal game has nothing to warn of; the game's own debug
    # messages stay off unless asked for.
    with open(printed) as err:
        text = err.read()
    check(text == "", "a normal game printed on stderr: %s" % text)


bingo.run(test)
