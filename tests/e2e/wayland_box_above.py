# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A box of the game can never be buried by a click on its own window, under
sway on native Wayland (QT_QPA_PLATFORM=wayland): sway raises and focuses
a floating window that is clicked, xdg-shell has no modal box, and "Loser"
once lay hidden under "Play Bingo!" with its keys going to a window that
takes none. While each box of the outcome is open, "Play Bingo!" is clicked
beside the box, again and again: each time the box must come back above it,
with the keyboard, and then answer its own keys (Return on the outcome's
box, No on "Continue", which ends the game with status 0).
    wayland_box_above.py PATH-TO-BINGO"""
import sys

import bingo
import desktop
from desktop import Not, check, pressed, until
from wayland_sway import say, started

# Clicks on the play window while each box is open.
CLICKS = 5


def beside(outer, inner):
    """A point of `outer` that `inner` does not cover: the middle of the
    widest strip of `outer` beside it."""
    strips = [(inner.x - outer.x, (outer.x + (inner.x - outer.x) // 2, outer.cy)),
              (outer.x + outer.width - inner.x - inner.width,
               (inner.x + inner.width + (outer.x + outer.width - inner.x - inner.width) // 2,
                outer.cy)),
              (inner.y - outer.y, (outer.cx, outer.y + (inner.y - outer.y) // 2)),
              (outer.y + outer.height - inner.y - inner.height,
               (outer.cx, inner.y + inner.height
                + (outer.y + outer.height - inner.y - inner.height) // 2))]
    width, point = max(strips)
    check(width > 4, "%r covers the whole of %r" % (inner, outer))
    return point


def on_top(session, box, owner, before=None):
    """The box above its owner in sway's stacking, with the focus; shown
    anew, when `before` (sway's id of the box before a click) is given."""
    def above():
        session.alive("'%s' clicked beside '%s'" % (owner, box))
        names = [w.get("name") for w in session.sway.windows()]
        shown = session.sway.window(box)
        if before is not None and shown and shown["id"] == before:
            return Not("'%s' not yet shown anew" % box)
        return (shown and shown["focused"] and box in names and owner in names
                and names.index(box) > names.index(owner)) or Not(
            "stacking %s, '%s' %s" % (names, box,
                                      "focused" if shown and shown["focused"] else "unfocused"))
    until("'%s' above '%s' with the keyboard" % (box, owner), above, 10)


def click_beside(session, box, owner):
    """Clicks the owner beside the box, CLICKS times, and each time waits
    for the box to be above it again, with the keyboard."""
    sway = session.sway
    for click in range(CLICKS):
        x, y = beside(sway.client(session.window(owner)), sway.client(session.window(box)))
        say("click %d of %d on '%s' beside '%s'" % (click + 1, CLICKS, owner, box))
        # Until the game has shown it anew, sway still has the box as it
        # was before the click, on top and focused, and keys typed then
        # reach whichever window sway focuses next.
        before = sway.window(box)["id"]
        sway.click(x, y)
        on_top(session, box, owner, before)


def test():
    with started(sys.argv[1]) as (session, layout):
        sway, game = session.sway, session.game
        session.shown(game.chooser_title, layout.size(bingo.CHOOSER))
        card = session.still(game.chooser_title, "the blank card")
        pressed(lambda: sway.keys("alt+r"), lambda: sway.grab(sway.client(
            session.window(game.chooser_title))) != card, "Alt+R filling the card")
        pressed(lambda: sway.keys("alt+p"), lambda: sway.window(game.play_title),
                "the card played")
        session.shown(game.play_title, layout.size(bingo.PLAY))

        verdict = until("the box of the outcome", lambda: session.alive("the game") or next(
            (t for t in (game.winner, game.loser) if sway.window(t)), None), 60, 0.1)
        on_top(session, verdict, game.play_title)
        click_beside(session, verdict, game.play_title)
        sway.keys("Return")
        until("'%s' after Return at '%s'" % (game.question, verdict),
              lambda: session.alive("Return") or sway.window(game.question), 10)
        on_top(session, game.question, game.play_title)
        click_beside(session, game.question, game.play_title)
        sway.keys("alt+n")
        status = desktop.wait_exit(game.process, 10)
        check(status == 0, "No at '%s' on sway: exit status %d, not 0" % (game.question, status))

if __name__ == "__main__":
    desktop.run(test)
