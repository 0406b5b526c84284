# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A game won from the keyboard alone, as a player without a mouse plays it:
Random and Play by their access keys, Tab twice from END to the card, the
cursor moved by the arrow keys (and Home, End, Page Up, Page Down) to each
called number of the card and Space, Return or keypad Enter on it, until a
line is complete; Pause and Play by Alt+P from the card; the boxes answered
by Return. No click, and no window activated by the test: every key goes to
whatever has the focus. A game the computer wins first is answered Yes and
played again on the same card, until one is won.

The card's numbers and which of them are called, what a sighted player reads
off the screen, are read as a screen reader reads them, through AT-SPI: the
card a table of its 25 cells, each saying "called", "not called" or
"daubed". Each move of the cursor must reach the reader as the focus of the
cell it comes to, and show on the screen as the frame round that cell.
    keyboard.py PATH-TO-BINGO"""
import os
import time

import accessible
import bingo
import desktop
from desktop import Not, check, fail, say, until

# Calls a sixth of the interval apart: a game is over in seconds, and a move
# and a daub fit between two calls, in the sanitizer build too.
SPEED = 6
# The computer wins the ties: a player who daubs every called number at
# once wins about half the games. Sixteen lost in a row is about one run in
# 60,000; a game takes 20 to 60 of those calls.
GAMES = 16
DAUB_KEYS = ("space", "Return", "KP_Enter")
# The frame's colour and where it lies, outside the cell.
FRAME_GAP, FRAME_WIDTH = 2, 3


class Card:
    """The player's card as AT-SPI gives it, and its cursor."""

    def __init__(self, reader, window):
        import pyatspi
        from gi.repository import GLib
        self.atspi, self.context = pyatspi, GLib.MainContext.default()
        self.focused = []  # the names of the objects focused, in order
        pyatspi.Registry.registerEventListener(self._focus, "object:state-changed:focused")
        self.find(window)

    def find(self, window):
        """The card in the play window; found again for each game, whose
        window is new to a reader each time it is shown."""
        self.table = until("the card through AT-SPI", lambda: self._find(window), 10)
        check(self.table.name == "Your card", "the card is named %r" % self.table.name)
        check(self.table.childCount == 25, "the card has %d cells" % self.table.childCount)
        table = self.table.queryTable()
        check((table.nRows, table.nColumns) == (5, 5),
              "the card is a table of %d x %d" % (table.nRows, table.nColumns))
        check("Space" in self.table.description, "the card's keys are not told: %r"
              % self.table.description)
        self.column, self.row = 0, 0

    def _find(self, window):
        def search(accessible):
            for child in accessible:
                if child is None:
                    continue
                if child.getRole() == self.atspi.ROLE_TABLE:
                    return child
                found = search(child)
                if found:
                    return found
            return None
        try:
            return search(window) or Not("no table in the play window")
        except Exception as error:
            return Not("reading the play window failed: %s" % error)

    def _focus(self, event):
        if event.detail1:
            self.focused.append(event.source.name)

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def names(self):
        """The cells' names, row by row: "Your B 7"."""
        self.pump()
        self.table.clearCache()
        return [cell.name for cell in self.table]

    def states(self):
        """Each cell's "called", "not called" or "daubed", row by row."""
        self.pump()
        self.table.clearCache()
        return [cell.description for cell in self.table]

    def wait_focus(self, name, since, game):
        """Waits until the reader is told `name` is focused, after the first
        `since` focus events; False when the game ended meanwhile."""
        def told():
            self.pump()
            if name in self.focused[since:]:
                return True
            if ended(game):
                return "ended"
            return Not("focused since: %s" % self.focused[since:])
        return until("the reader told of '%s'" % name, told, 5, 0.01) is True


def yellow(pixel):
    r, g, b = pixel
    return r > 200 and g > 200 and b < 80


def frame_shown(image, cell):
    """How much of the strip just above a cell, where its frame lies, is
    the frame's yellow."""
    out = FRAME_GAP + FRAME_WIDTH
    strip = desktop.Rect(cell.x - out, cell.y - out, cell.width + 2 * out, FRAME_WIDTH)
    part = image.crop(strip)
    pixels = [part.pixel(x, y) for y in range(part.height) for x in range(part.width)]
    return sum(1 for p in pixels if yellow(p)) / len(pixels)


def check_frame(game, play, cells, column, row):
    """The frame round the cursor's cell, and round no other."""
    def drawn():
        image = game.d.grab(play)
        if image is None:
            return Not("no picture")
        here = frame_shown(image, cells[column][row])
        others = max(frame_shown(image, cells[k][r]) for k in range(5) for r in range(5)
                     if (k, r) != (column, row))
        return (here > 0.9 and others == 0) or Not("frame %.2f here, %.2f elsewhere" % (here, others))
    until("the frame round cell %s%d" % (game.facts.letters[column], row + 1), drawn, 5)


def ended(game):
    """The game's end shown: its outcome's box, or the question after it
    (a key meant for the card can answer the loser's box as it opens)."""
    return game.verdict() or (game.d.has_window(game.question) and game.question)


def typed(game, play, *keys):
    """Types into the play window, once active; False when the game ended
    before, its box taking the focus."""
    try:
        game.d.keys(play, *keys)
        return True
    except desktop.Timeout:
        if ended(game):
            return False
        raise


def play_one(game, play, card, cells, number):
    """Daubs each called number of the card as it comes, until the game's
    outcome shows; returns its title."""
    names = card.names()
    daubs = keys = 0
    paused_once = number > 1
    end = desktop.deadline(120)
    while time.monotonic() < end:
        verdict = ended(game)
        if verdict:
            say("game %d: %s after %d daubs by key, %.1f keys a daub"
                % (number, verdict, daubs, keys / daubs if daubs else 0))
            return verdict
        try:
            states = card.states()
        except Exception:
            continue  # the window going as the game ends
        called = [i for i, state in enumerate(states) if state == "called"]
        if not called:
            time.sleep(0.01)
            continue
        target = min(called, key=lambda i: abs(i % 5 - card.column) + abs(i // 5 - card.row))
        column, row = target % 5, target // 5
        name = names[target]
        # Pause and Play answer their access key with the card focused; the
        # first daub is made paused, and its frame judged with no call on the way.
        pausing = not paused_once
        if pausing:
            try:
                game.press_pause(play, "Alt+P on Pause from the card")
            except desktop.Timeout:
                if ended(game):
                    continue
                raise
            paused_once = True
        since = len(card.focused)
        moves = bingo.keys_to((card.column, card.row), (column, row))
        if not typed(game, play, *moves):
            continue
        if moves and not card.wait_focus(name, since, game):
            continue
        card.column, card.row = column, row
        if pausing:
            check_frame(game, play, cells, column, row)
        if not typed(game, play, DAUB_KEYS[daubs % len(DAUB_KEYS)]):
            continue
        daubs += 1
        keys += len(moves) + 1

        def daubed():
            if ended(game):
                return True
            try:
                state = card.states()[target]
            except Exception as error:
                return Not(error)
            return state == "daubed" or Not(state)
        until("%s daubed by %s" % (name, DAUB_KEYS[(daubs - 1) % len(DAUB_KEYS)]), daubed, 5)
        if pausing:
            game.press_pause(play, "Alt+P on Play from the card")
    fail("game %d: no outcome within two minutes" % number)


def enter_card(game, play, card, what):
    """Tab, Tab from END: the cursor on B row 1, told to the reader."""
    since = len(card.focused)
    game.d.keys(play, "Tab", "Tab")
    first = card.names()[0]
    check(card.wait_focus(first, since, game), "%s: the game ended before the card was reached"
          % what)
    # Pause, the card as a whole, then its cell, as a reader hears them.
    seen = card.focused[since:]
    order = [name for name in seen if name in ("Pause", card.table.name, first)]
    check(order[-3:] == ["Pause", card.table.name, first],
          "%s: the reader was told %s, not Pause, the card and %s" % (what, seen, first))
    card.column, card.row = 0, 0


def test(game):
    d = game.d
    d.session_bus()
    d.pointer_rest()
    env = dict(accessible.ENVIRONMENT)
    # Under the sanitizers, whole stacks, so that the copy of the last key
    # Qt's screen-reader bridge leaves at exit is told apart from a leak of
    # the game's (lsan.supp).
    if os.environ.get("ASAN_OPTIONS"):
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
    chooser = game.start(fast=True, speed=SPEED, env=env)
    reader = accessible.Reader()
    layout = game.layout
    cells = [layout.array(bingo.PLAY, name) for name in bingo.PLAYER_CELLS]

    say("== Random and Play by their access keys")
    d.wait_active(chooser, 5, "'Choose Numbers' at start")
    game.keys_random(chooser)
    play = game.keys_play(chooser, "'Play Bingo!' after Alt+P")
    window = until("the play window through AT-SPI", lambda: reader.window(game.play_title), 10)
    card = Card(reader, window)
    for number in range(1, GAMES + 1):
        if number > 1:
            card.find(until("the play window through AT-SPI",
                            lambda: reader.window(game.play_title), 10))
        say("== game %d: Tab to the card, then a daub for each called number" % number)
        enter_card(game, play, card, "game %d" % number)
        if number == 1:
            check_frame(game, play, cells, 0, 0)
        verdict = play_one(game, play, card, cells, number)
        if verdict == game.question:
            question = d.wait_window(game.question)
            d.keys(question, "Return")
            chooser = d.wait_window(game.chooser_title)
            play = game.keys_play(chooser, "'Play Bingo!' after Yes and Alt+P")
            continue
        box = d.wait_window(verdict)
        if verdict == game.winner:
            # The key that daubed the winning number answered nothing.
            d.stays(game.winner, 1)
            check(not d.has_window(game.question), "'%s' opened with '%s'"
                  % (game.question, game.winner))
            question = game.return_ok(box, game.question)
            say("== won: Alt+N ends the game")
            d.keys(question, "alt+n")
            game.check_ended("Alt+N after a game won by keys")
            return
        question = game.return_ok(box, game.question)
        d.keys(question, "Return")
        chooser = d.wait_window(game.chooser_title)
        play = game.keys_play(chooser, "'Play Bingo!' after Yes and Alt+P")
    fail("the computer won all %d games" % GAMES)


bingo.run(test)
