# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game on a Wayland desktop (weston with XWayland), started as a
launcher starts it, with no platform chosen: it goes to XWayland, where
weston's window manager keeps its fixed frame; a maximise and a fullscreen
from the desktop leave it running and drawing at its own size, which it
takes back, and its Exit button ends it. With no X server it falls back to
Wayland, and a platform the player names is kept.
    wayland.py PATH-TO-BINGO"""
import os
import signal
import sys

import bingo
import compositors
import desktop
import wayland_log
from desktop import Not, Timeout, check, say, until

STATES = (("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"),
          ("_NET_WM_STATE_FULLSCREEN",))


def test():
    with desktop.Desktop() as host, compositors.Weston(host) as weston, \
            bingo.Game(sys.argv[1], on=weston.x) as game:
        d, layout = weston.x, game.layout
        session = weston.session()
        size = layout.size(bingo.CHOOSER)

        say("== no platform chosen: an X client of XWayland, with its fixed size")
        chooser = game.start(env=session, unset=("QT_QPA_PLATFORM",), timeout=20)
        got = d.client_size(chooser)
        check(got == size, "client size %s, not %s" % (got, size))
        hints = d.size_hints(chooser)
        check(hints == (size, size), "size hints (min, max) %s, not fixed at %s" % (hints, size))
        d.pointer_away()
        # The column headers: labels, which must paint the same after every change.
        headers = layout.headers()
        before = d.wait_still(chooser, headers, 5, "the column headers")

        for atoms in STATES:
            say("== %s from the desktop, refused" % " ".join(atoms))
            # The window takes its own size back from the stretched one by itself.
            watch = d.watch(chooser)

            # On a loaded machine weston's window manager may not have taken
            # the new window in yet and drops the request: it is asked again
            # until it answers.
            def stretched():
                d.request_state(chooser, True, *atoms)
                try:
                    d.wait_stretched(watch, size, 0.5, " ".join(atoms))
                    return True
                except Timeout:
                    return Not(watch.sizes())
            until("%s: weston giving another size than %s" % (" ".join(atoms), size), stretched, 10)
            d.wait_refused(watch, size, " ".join(atoms))
            watch.stop()
            check(game.process.poll() is None, "the game ended on %s" % " ".join(atoms))
            after = d.wait_still(chooser, headers, 5, "the column headers after %s" % " ".join(atoms))
            check(after == before, "the column headers paint differently after %s" % " ".join(atoms))

        say("== still playing: Random by a click fills the card, Exit by a click ends the game")
        grid = d.wait_still(chooser, layout.grid(), 5, "the blank card")
        game.click_control(chooser, bingo.CHOOSER, "cmdRandom")
        d.wait_change(chooser, layout.grid(), grid, 5, "Random filling the card")
        game.click_control(chooser, bingo.CHOOSER, "cmdEnd")
        game.check_ended("Exit on XWayland")

        def on_wayland(what, env, unset=(), args=()):
            """A Wayland client names its window to the compositor; libwayland's
            protocol log shows it. Fails unless the game shows "Choose
            Numbers" there and as no X window, then ends it."""
            log = os.path.join(host.scratch, "wayland-%d.log" % len(os.listdir(host.scratch)))
            with open(log, "w") as err:
                process = d.launch([game.program, *args], env=dict(env, WAYLAND_DEBUG="client"),
                                   unset=unset, stderr=err)
            messages = wayland_log.WaylandLog(log)

            def shown():
                text = messages.text()
                check(process.poll() is None, "%s: the game ended: %s" % (
                    what, "\n".join(l for l in text.splitlines() if not l.startswith("["))))
                return messages.toplevel(game.chooser_title) or Not(
                    "no Wayland window '%s'" % game.chooser_title)
            until(what, shown, 20, 0.02)
            check(not d.has_window(game.chooser_title),
                  "%s: '%s' is on XWayland too" % (what, game.chooser_title))
            process.send_signal(signal.SIGTERM)
            status = d.wait_exit(process)
            check(status == 143, "%s: exit status %d, not 143 (ended by SIGTERM)" % (what, status))

        say("== no X server: Wayland")
        on_wayland("no DISPLAY", {k: v for k, v in session.items() if k != "DISPLAY"},
                   unset=("QT_QPA_PLATFORM", "DISPLAY"))

        say("== the player's choice of Wayland stays")
        on_wayland("QT_QPA_PLATFORM=wayland", dict(session, QT_QPA_PLATFORM="wayland"))
        on_wayland("-platform wayland", session, unset=("QT_QPA_PLATFORM",),
                   args=("-platform", "wayland"))


desktop.run(test)
