# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Presses through AT-SPI, as a screen reader, a switch-access tool or any
automation client makes them, every control of the game in each state a
game passes through: "Choose Numbers" shown; a game running and paused; the
computer's "Loser" and then "Continue" open; after Yes. A press does what
the game allows in that state and nothing else: the hidden window's
controls and those under a box do nothing, and a decided game stays
decided. Judged from the X server (the call display, the board, the
computer's card, the windows and boxes shown), the game's process, and
over AT-SPI the cells and the hidden window's board.
    atspi_rules.py PATH-TO-BINGO"""
import re

import accessible
import bingo
from desktop import Not, check, fail, holds, say, until

# "No call arrives" is judged over five sped-up intervals.
QUIET_CALLS = 5
LETTERS = bingo.Facts().letters
SUMMARY = re.compile(r"^([%s]): (.*)$" % LETTERS)
CELL = re.compile(r"^Your ([%s]) (\d+)$" % LETTERS)


class Bus:
    """The game's accessibles, found by name, shown or hidden."""

    def __init__(self, reader):
        self.atspi = reader.atspi

    def application(self):
        for application in self.atspi.Registry.getDesktop(0):
            if application is not None and application.name == "bingo":
                return application
        return None

    def window(self, title):
        """The window of this name, whether it is shown or not."""
        def found():
            application = self.application()
            if application is None:
                return Not("no application 'bingo' on the accessibility bus")
            names = []
            for window in application:
                if window is not None:
                    if window.name == title:
                        return window
                    names.append(window.name)
            return Not("windows on the bus: %s" % names)
        return until("the window '%s' on the accessibility bus" % title, found, 10)

    def _all(self, node):
        for child in node:
            if child is None:
                continue
            yield child
            yield from self._all(child)

    def find(self, window, name):
        for child in self._all(window):
            if child.name == name:
                return child
        fail("no control '%s' in '%s' on the accessibility bus" % (name, window.name))

    def press(self, control):
        """The control's press action, as a screen reader gives it."""
        action = control.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for i, name in enumerate(names):
            if name.lower() in ("press", "click"):
                action.doAction(i)
                return
        fail("'%s' offers no press action, only %s" % (control.name, names))

    def showing(self, control):
        return control.getState().contains(self.atspi.STATE_SHOWING)

    def called(self, play):
        """The numbers called, by the board's summaries of "Play Bingo!"."""
        numbers = set()
        for child in self._all(play):
            match = SUMMARY.match(child.name or "")
            if match and match.group(2) != "none called":
                numbers |= {int(n) for n in match.group(2).split(", ")}
        return numbers

    def cells(self, play):
        """The player's cells, by number."""
        found = {}
        for child in self._all(play):
            match = CELL.match(child.name or "")
            if match:
                found[int(match.group(2))] = child
        check(len(found) == 25, "%d cells of the player's card on the bus, not 25" % len(found))
        return found


def test(game):
    d, layout = game.d, game.layout
    d.session_bus()
    chooser = game.start(fast=True, env=accessible.ENVIRONMENT, timeout=30)
    still_for = QUIET_CALLS * game.facts.spacing()
    bus = Bus(accessible.Reader())
    chooser_a = bus.window(game.chooser_title)
    play_button, random_button, exit_button = (bus.find(chooser_a, n)
                                               for n in ("Play", "Random", "Exit"))
    regions = {"the call display": layout.display(), "the board": layout.board(),
               "the computer's card": layout.union(bingo.PLAY, bingo.COMPUTER_CELLS)}

    ours = {game.chooser_title, game.play_title, game.winner, game.loser, game.question}

    def game_windows():
        # A window each, so a second box of one title counts.
        return sorted(t for _, t in d.shown_windows() if t in ours)

    def alive(what):
        check(game.process.poll() is None,
              "%s ended the game (status %s)" % (what, game.process.returncode))

    def nothing_moves(play, what, titles):
        """Nothing is called, marked or dealt for `still_for` seconds, and the
        windows shown stay `titles`."""
        shots = {name: d.wait_still(play, rect, 5, name) for name, rect in regions.items()}

        def same():
            alive(what)
            shown = game_windows()
            if shown != sorted(titles):
                return Not("after %s the windows shown are %s, not %s" % (what, shown, sorted(titles)))
            for name, rect in regions.items():
                if d.grab(play, rect) not in (None, shots[name]):
                    return Not("after %s %s changed" % (what, name))
            return True
        holds("nothing after %s" % what, same, still_for)

    def press_hidden_chooser(play, state, titles):
        for control in (play_button, random_button, exit_button):
            what = "%s of the hidden '%s' pressed %s" % (control.name, game.chooser_title, state)
            bus.press(control)
            nothing_moves(play, what, titles)

    say("== 'Choose Numbers' shown: Random and Play act")
    blank = d.wait_still(chooser, layout.grid(), 5, "the blank card")
    bus.press(random_button)
    d.wait_change(chooser, layout.grid(), blank, 5, "Random pressed over AT-SPI")
    bus.press(play_button)
    play = d.wait_window(game.play_title)
    d.wait_gone(game.chooser_title, 5)
    play_a = bus.window(game.play_title)
    pause_button = bus.find(play_a, "Pause")
    end_button = bus.find(play_a, "END")
    cells = bus.cells(play_a)

    say("== running: a called cell and Pause act")
    game.wait_first_call(play, 5)

    def called_cell():
        numbers = bus.called(play_a) & set(n for n, c in cells.items() if bus.showing(c))
        return min(numbers) if numbers else Not("no number of the card called yet")
    number = until("a number of the player's card called", called_cell, 30, 0.1)
    bus.press(cells[number])
    until("cell %d marked by its press" % number,
          lambda: not bus.showing(cells[number]) or Not("still showing"), 5)
    button = d.wait_still(play, game.pause_button(), 5, "the Pause button")
    bus.press(pause_button)
    d.wait_change(play, game.pause_button(), button, 5, "Pause pressed over AT-SPI")

    say("== paused: the hidden chooser's Play, Random and Exit do nothing")
    nothing_moves(play, "Pause", [game.play_title])
    press_hidden_chooser(play, "while paused", [game.play_title])
    shown = d.grab(play, layout.display())
    # Its name stays "Pause" on the bus: this Qt tells no new caption.
    bus.press(pause_button)
    game.wait_call(play, shown)

    say("== the computer wins; under 'Loser' no control acts")
    verdict, box = game.wait_verdict(60)
    check(verdict == game.loser, "'%s' without a click: the computer wins" % verdict)

    def press_under(title):
        titles = [game.play_title, title]
        nothing_moves(play, "'%s' opened" % title, titles)
        presses = [(pause_button, "Pause")]
        # A quick win by the computer may leave no called cell unmarked.
        left = sorted(n for n in bus.called(play_a) if n in cells and bus.showing(cells[n]))
        if left:
            presses.append((cells[left[0]], "cell %d" % left[0]))
        else:
            say("note: no called cell left unmarked to press under '%s'" % title)
        presses.append((end_button, "END"))
        for control, what in presses:
            bus.press(control)
            nothing_moves(play, "%s pressed under '%s'" % (what, title), titles)
            if left:
                check(bus.showing(cells[left[0]]), "cell %d marked under '%s'" % (left[0], title))
        press_hidden_chooser(play, "under '%s'" % title, titles)

    press_under(game.loser)
    question = game.return_ok(box, game.question)
    press_under(game.question)

    say("== after Yes: the hidden play window's Pause, END and cells do nothing")
    d.keys(question, "Return")
    chooser = d.wait_window(game.chooser_title)
    d.wait_gone(game.play_title, 5)
    board = bus.called(play_a)
    presses = [(pause_button, "Pause"), (end_button, "END")]
    # Its cells show nothing on a hidden window; one called is pressed.
    called_cells = sorted(n for n in board if n in cells and n != number)
    if called_cells:
        presses.append((cells[called_cells[0]], "cell %d" % called_cells[0]))
    for control, what in presses:
        bus.press(control)

        def quiet():
            alive("%s of the hidden '%s' pressed" % (what, game.play_title))
            shown = game_windows()
            if shown != [game.chooser_title]:
                return Not("windows shown: %s" % shown)
            if bus.called(play_a) != board:
                return Not("the hidden '%s' called a number" % game.play_title)
            return True
        holds("nothing after %s of the hidden '%s'" % (what, game.play_title), quiet, still_for)

    say("== Exit of the shown chooser ends the game")
    bus.press(exit_button)
    game.check_ended("Exit pressed over AT-SPI")


bingo.run(test)
