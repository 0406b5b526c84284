# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game on weston's native Wayland (QT_QPA_PLATFORM=wayland) answers
every size weston configures, from the first frame on: on "Choose Numbers",
"Play Bingo!", the box of the outcome and "Continue", weston's maximise
(Super+Shift+M) and full screen (Super+Shift+F) are pressed as soon as the
game's Wayland log shows the window's first configure, and again each time
the game has answered the last (acknowledged a configure), until the window
has been maximised and made full-screen several times over. weston holds
the game to xdg-shell: a maximised window whose geometry is not the size
configured, or a full-screen one larger than it, is a protocol error that
ends the game. The game must live through every press, and then end with
status 0 by its own keys (No at "Continue").
    wayland_early_states.py PATH-TO-BINGO"""
import sys

import bingo
import compositors
import desktop
from desktop import Not, check, fail, pressed, until
from wayland_log import typed
from wayland_native import launch, say

# How many times each window is to be stretched by each key, counting the
# configures weston sends with a size (a normal one has none).
STRETCHES = 6
KEYS = ("super+shift+m", "super+shift+f")
# Games played, each showing both windows and both boxes anew.
GAMES = 5


class Game:
    def __init__(self, host, game, log):
        self.host, self.game, self.log = host, game, log

    def alive(self, what):
        if self.game.process.poll() is not None:
            errors = [l for l in self.log.text().splitlines() if "rror" in l]
            fail("%s: the game ended with status %d: %s"
                 % (what, self.game.process.returncode, errors[-3:]))

    def toplevel(self, title, since=0):
        """The wl_surface and xdg_surface of the latest toplevel titled
        `title`, and where the request that made it stands in the log, if it
        was made after `since` characters of the log."""
        found = self.log.toplevel(title)
        if not found:
            return None
        made = self.log.made(*found).at
        return (found[0], found[1], made) if made >= since else None

    def configures(self, xdg, since):
        return [m for m in self.log.find("xdg_surface", "configure", False, since)
                if m.target.id == xdg]

    def first_configure(self, title, since):
        """Waits for the first configure of a window titled `title` made
        after `since` characters of the log."""
        def configured():
            self.alive("waiting for '%s'" % title)
            found = self.toplevel(title, since)
            return (found and self.configures(found[1], found[2]) and found) \
                or Not("no configure yet")
        return until("the first configure of '%s'" % title, configured, 30, 0.001)

    def stretched(self, title):
        """How many configures with a size (maximised or full screen) the
        game has acknowledged on the window titled `title`, and the size of
        the last one it acknowledged (None for a normal one, which has no
        size)."""
        _, xdg, made = self.toplevel(title)
        toplevels = {m.args[0].id for m in self.log.find("xdg_surface", "get_toplevel", True, made)
                     if m.target.id == xdg}
        size = pending = last = None
        count = 0
        for message in self.log.messages(made):
            target, name = message.target, message.name
            if target.interface == "xdg_toplevel" and target.id in toplevels \
                    and name == "configure" and not message.sent:
                size = tuple(message.args[:2]) if message.args[0] else None
            elif target == ("xdg_surface", xdg) and name == "configure" and not message.sent:
                pending = size
            elif target == ("xdg_surface", xdg) and name == "ack_configure" and message.sent:
                last = pending
                count += pending is not None
        return count, last

    def screen(self):
        """The size of weston's output, as it told the game."""
        return tuple(self.log.find("wl_output", "mode", False)[0].args[1:3])

    def normal(self, title):
        """The window made normal again if another window's key reached it
        (the box that took the keyboard as the play window's keys were
        pressed): weston sends no size for a full-screen window that its
        maximise key makes normal, and then holds the game to that size of
        nothing, which no window can have. Full screen is the output's
        size; anything else is a maximise."""
        def undone():
            last = self.stretched(title)[1]
            if last is None:
                return True
            key = KEYS[1] if last == self.screen() else KEYS[0]
            self.press_until_answered(key, "'%s' made normal" % title)
            return self.stretched(title)[1] is None
        until("'%s' normal" % title, undone, 30, 0)

    def press_until_answered(self, key, what):
        """`key` pressed, and pressed again until the game has acknowledged
        a configure of any of its windows since: before a window maps
        weston gives its keys to the one that had the keyboard, or to none,
        and a press that reaches no window is answered by nothing."""
        def answered():
            self.alive("%s, %s" % (key, what))
            return bool(self.log.find("xdg_surface", "ack_configure", True, since[0]))

        def press():
            since[0] = len(self.log.text())
            self.host.keys(None, key, pace=0)

        def taken():
            # weston's configure is its answer: once it came, the game's
            # acknowledgement is waited for, and the key (a toggle) never
            # pressed again.
            at = len(self.log.text())
            return lambda: bool(self.log.find("xdg_toplevel", "configure", False, at))
        since = [0]
        pressed(press, answered, "%s answered, %s" % (key, what), 3, 30, taken)

    def stretch(self, title, since, ended=lambda: False):
        """Each key pressed from the first configure of the window made after
        `since` characters of the log, until the window has been stretched
        STRETCHES times by it and is normal again, or until `ended()` (the
        game is played meanwhile, and the box of its outcome takes the
        keyboard when it comes). Returns how many times it was stretched."""
        self.first_configure(title, since)
        say("'%s' configured: its keys pressed" % title)
        total = 0
        for key in KEYS:
            if ended():
                break
            self.normal(title)
            start = self.stretched(title)[0]

            def done():
                count, last = self.stretched(title)
                return (count - start >= STRETCHES and last is None) or Not(
                    "%d stretched, the last %s" % (count - start, "stretched" if last else "normal"))

            def more():
                if done() or ended():
                    return True
                self.press_until_answered(key, "'%s' %s" % (title, done()))
                return done() or ended()
            until("'%s' stretched %d times by %s" % (title, STRETCHES, key), more, 60, 0)
            self.alive("'%s' after %s" % (title, key))
            total += self.stretched(title)[0] - start
        say("'%s' lived through %d stretches" % (title, total))
        return total

    def has_keyboard(self, title):
        """Waits until the window titled `title` is the last to be given the
        keyboard."""
        def focused():
            self.alive("'%s' given the keyboard" % title)
            return self.log.has_keyboard(title) or Not(self.log.keyboard())
        until("'%s' given the keyboard" % title, focused, 10)


def test():
    with desktop.Desktop() as host, compositors.Weston(host) as weston, \
            bingo.Game(sys.argv[1], on=host) as game:
        log = launch(host, weston, game)
        session = Game(host, game, log)

        since, played = 0, 0
        for round in range(1, GAMES + 1):
            say("== game %d of %d" % (round, GAMES))
            session.stretch(game.chooser_title, since)
            session.has_keyboard(game.chooser_title)
            since = len(log.text())
            # Random's click comes a moment after its key, and Play's after
            # Play's: in the order their keys came.
            typed(log, game.chooser_title, host, "alt+r")
            typed(log, game.chooser_title, host, "alt+p")
            until("the card played", lambda: session.alive("Alt+R, Alt+P")
                  or session.toplevel(game.play_title, since), 15)
            def outcome():
                session.alive("the game")
                return next((t for t in (game.winner, game.loser) if session.toplevel(t, since)),
                            None)
            played += session.stretch(game.play_title, since, outcome)
            verdict = until("the box of the outcome", outcome, 90, 0.001)
            session.stretch(verdict, since)
            session.has_keyboard(verdict)
            since = len(log.text())
            typed(log, verdict, host, "Return")
            until("'%s' answered" % verdict,
                  lambda: session.alive("Return") or session.toplevel(game.question, since), 15)
            session.stretch(game.question, since)
            session.has_keyboard(game.question)
            if round < GAMES:
                since = len(log.text())
                typed(log, game.question, host, "alt+y")
                until("Yes at '%s'" % game.question, lambda: session.alive("Yes")
                      or session.toplevel(game.chooser_title, since), 15)
        # Each game ends when the computer's card is full, perhaps before the
        # play window has been stretched all the times meant: over the games
        # it must have been, at least as often as one game's worth.
        check(played >= STRETCHES, "'%s' stretched only %d times in %d games"
              % (game.play_title, played, GAMES))
        typed(log, game.question, host, "alt+n")
        status = desktop.wait_exit(game.process, 10)
        check(status == 0, "No at '%s': exit status %d, not 0" % (game.question, status))

if __name__ == "__main__":
    desktop.run(test)
