# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Under GNOME's shell, on native Wayland as a player who chose it runs the
game (QT_QPA_PLATFORM=wayland), each box opens over "Play Bingo!": the box of
the outcome and then "Continue", each lying inside the play window and
centred across it, as the shell places a modal dialog over its owner. The
keys and the pointer are the shell's own input (its remote-desktop API);
where each window lies is read from the game's own Wayland messages
(libwayland's log) as the pointer enters it. The play window is found
before the first box opens: the shell of GNOME 48 lets no pointer into the
owner of an open modal dialog (43 does), and nothing moves the window after.
Skipped, saying why, where the shell cannot start here.
    boxes_gnome_wayland.py PATH-TO-BINGO"""
import os
import sys

import bingo
import compositors
import desktop
import wayland_log
from desktop import Not, Rect, check, fail, until

SPEED = 20
# How far off the middle of its owner the middle of a box may lie. Qt 6.4
# gives a fixed box's size to the shell without its own frame (6 pixels
# narrower, 33 lower), and on a slow run the shell places the box at that
# size, then the box is drawn with its frame from the same top-left corner.
CENTRED = 4


def locate(shell, log, title, first=None, stop=lambda: False):
    """The window titled `title` on the shell's screen, as a Rect of the
    screen: the pointer is moved over the screen (to `first` first) until the
    game says it entered that window's surface, and where. None as soon as
    `stop()` is true."""
    surface, xdg_surface = until("a Wayland window '%s'" % title, lambda: log.toplevel(title), 10)
    geometry = until("'%s' given its geometry" % title, lambda: log.geometry(xdg_surface), 5)
    tried = [first] if first else []
    # Off the top bar and the hot corner; the smallest box is about 200
    # pixels across.
    tried += [(x, y) for y in range(60, shell.HEIGHT, 80) for x in range(40, shell.WIDTH, 80)]
    for probe, (x, y) in enumerate(tried):
        if stop():
            return None
        since = len(log.text())
        shell.input.move_to(x, y)
        # The places where the shell puts a window are waited on as long as
        # a loaded machine takes to say the pointer came in; the rest of the
        # screen is swept quickly, for the game is on a fast clock.
        patience = 1 if probe < 2 else 0.15
        try:
            at = until("the pointer over '%s'" % title, lambda: log.entered(surface, since),
                       patience, 0.02)
        except desktop.Timeout:
            continue
        return Rect(x - round(at[0]) + geometry.x, y - round(at[1]) + geometry.y,
                    geometry.width, geometry.height)
    fail("the pointer entered '%s' nowhere on the shell's screen" % title)


def check_over(box, title, play):
    centre = box.x + box.width / 2 - (play.x + play.width / 2)
    inside = (play.x <= box.x and box.x + box.width <= play.x + play.width
              and play.y <= box.y and box.y + box.height <= play.y + play.height)
    check(inside and abs(centre) <= CENTRED,
          "'%s' at %r, not over 'Play Bingo!' at %r (its middle %+.1f pixels across)"
          % (title, box, play, centre))
    desktop.say("'%s' at %r over 'Play Bingo!' at %r" % (title, box, play))


def test():
    with compositors.GnomeShell() as shell, bingo.Game(sys.argv[1], on=shell.x) as game:
        path = os.environ.get("BINGO_WAYLAND_LOG") or os.path.join(shell.host.scratch, "wayland.log")
        log = wayland_log.WaylandLog(path)
        # Qt takes a window for hidden when a frame callback is 100 ms late,
        # and the faster clock would make that 5 ms of real time.
        env = dict(shell.session(), QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client",
                   QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=str(100 * SPEED), **desktop.faster(SPEED))
        env.pop("DISPLAY")
        # As on weston: the leak check at exit finds what Qt 6.4's Wayland
        # plugins leave; the address and undefined-behaviour checks stay on.
        if "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
        with open(path, "w") as err:
            game.process = shell.x.launch([game.program], env=env, unset=("DISPLAY",),
                                          stderr=err)

        def outcome(since):
            return next((t for t in (game.winner, game.loser) if log.toplevel(t, since)), None)

        def played():
            """A game dealt by Alt+R and Alt+P, its window found and the
            computer's win waited for: the verdict's title and where the
            play window lies; None if the win came before the window was
            found (the game is then played again)."""
            log.wait_keyboard(game.chooser_title, 20)
            since = len(log.text())

            def dealt():
                # Random's click lands a moment after its key, and a Play
                # before it finds the card blank and does nothing: the
                # player, seeing no game, tries again.
                shell.input.keys(None, "alt+r", "alt+p", pace=0.4)
                try:
                    return until("'Play Bingo!'", lambda: log.toplevel(game.play_title, since), 3)
                except desktop.Timeout:
                    return Not("no 'Play Bingo!' after Alt+R and Alt+P")
            until("a game from Alt+R and Alt+P", dealt, 20, 0)
            log.wait_keyboard(game.play_title, 10)
            # GNOME 48's shell puts a lone window in the middle of the
            # screen; 43's at its top left, where the search goes next.
            play = locate(shell, log, game.play_title, (shell.WIDTH // 2, shell.HEIGHT // 2),
                          lambda: outcome(since))
            # The computer wins on its own.
            verdict = until("the box of the outcome", lambda: outcome(since), 60, 0.1)
            if play is None:
                desktop.say("'%s' came before 'Play Bingo!' was found: played again" % verdict)
                for title, answer in ((verdict, "Return"), (game.question, "alt+y")):
                    log.wait_keyboard(title, 10)
                    shell.input.keys(None, answer)
                return Not("'%s' before 'Play Bingo!' was found" % verdict)
            return verdict, play

        verdict, play = until("a game whose play window is found before its end", played,
                              90, 0)
        for title, answer in ((verdict, "Return"), (game.question, "alt+n")):
            log.wait_keyboard(title, 10)
            # Where the player looks first: the middle of the game.
            box = locate(shell, log, title, (play.x + play.width // 2, play.y + play.height // 2))
            check_over(box, title, play)
            shell.input.keys(None, answer)
        game.check_ended("No at '%s' on native Wayland" % game.question)


desktop.run(test)
