# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game on native Wayland under sway, headless (QT_QPA_PLATFORM=wayland),
as a player who chose it runs it. sway has no maximise; its own ways of
stretching a window are its stock full screen (Super+F) and the tiling a
floating window gets by Super+Shift+Space, each undone by the same key, tried
on "Choose Numbers" and "Play Bingo!"; the full screen on the box of the
outcome too (tiled, a box lies under its floating owner). Its nearest to a
minimise, the scratchpad (Super+Shift+Minus, back by Super+Minus), is tried
on both windows; a box put there is shown again at once, unanswered. sway
draws the title bars itself (server-side decorations), so Qt draws none and
there is no title-bar maximise or minimise to press: the
test checks that sway did so. A window of a fixed size floats (sway decides
at its mapping); each window takes the keyboard as it appears, the boxes
open over the game; the game lives through everything, is drawn whole after
each change (read by grim); Yes maps both windows anew, floating again, and
END ends the game with status 0.
    wayland_sway.py PATH-TO-BINGO"""
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

import bingo
import compositors
import desktop
import leftovers
import wayland_log
from desktop import Not, Rect, check, fail, pressed, until
from xserver import _read

START = time.monotonic()
SPEED = 20
# sway draws its pointer into the screen grim reads: one sprite's worth of
# pixels may differ.
POINTER = 24 * 24


def say(text):
    desktop.say("%5.1f s  %s" % (time.monotonic() - START, text))


class Session:
    def __init__(self, sway, game, log):
        self.sway, self.game, self.log = sway, game, log

    def alive(self, what):
        if self.game.process.poll() is not None:
            fail("%s: the game ended with status %d: %s" % (
                what, self.game.process.returncode,
                [l for l in _read(self.log).splitlines() if "rror" in l][-3:]))

    def window(self, title, timeout=10):
        self.alive("waiting for '%s'" % title)
        return until("sway showing '%s'" % title,
                     lambda: self.sway.window(title) or Not([w.get("name") for w in self.sway.windows()]),
                     timeout)

    def shown(self, title, size):
        """The window titled `title` as it appears: floating, at its own
        size, with the keyboard focus that nobody gave it."""
        def ready():
            self.alive("'%s' appearing" % title)
            w = self.sway.window(title)
            if not w:
                return Not("not shown")
            got = (self.sway.client(w).width, self.sway.client(w).height)
            return (w["floating"] and w["focused"] and got == tuple(size) and w) or Not(
                "floating %s, focused %s, size %s" % (w["floating"], w["focused"], got))
        return until("'%s' floating, focused, %dx%d" % ((title,) + tuple(size)), ready, 10)

    def still(self, title, what):
        """The window's client area once it has looked the same a moment."""
        last = {"image": None, "since": 0.0}

        def settled():
            now = self.sway.grab(self.sway.client(self.window(title)))
            if now is None or now != last["image"]:
                last["image"], last["since"] = now, time.monotonic()
                return Not("changing")
            return now if time.monotonic() - last["since"] >= 0.2 else Not("settling")
        return until("%s: still" % what, settled, 5, 0.02)


def stretch(session, title, size, key, what, picture=True):
    """`key` stretches the window titled `title` and makes it normal again:
    the game lives; stretched, the window is drawn all over (its picture, when
    `picture`, unchanged at its own size); back, it floats at its own size
    and looks as before."""
    sway = session.sway
    before = session.still(title, "'%s' before %s" % (title, what))
    say("%s on '%s'" % (what, title))

    def stretched():
        session.alive("'%s' after %s" % (title, what))
        client = sway.client(session.window(title))
        return (client if (client.width, client.height) != tuple(size) else
                Not("%r" % client))
    pressed(lambda: sway.keys(key), stretched, "'%s' stretched by %s" % (title, what), 8, 30)

    def drawn():
        session.alive("'%s' stretched" % title)
        client = sway.client(session.window(title))
        shot = sway.grab(client)
        if shot is None:
            return Not("no picture")
        last["shot"] = shot
        parts = [Rect(0, 0, shot.width, shot.height)]
        if picture:
            if shot.width < size[0] or shot.height < size[1]:
                return Not("%r, smaller than its picture" % client)
            differing = before.differing_pixels(shot.crop(Rect(0, 0, size[0], size[1])))
            if differing > POINTER:
                return Not("its picture differs in %d pixels" % differing)
            parts = [Rect(size[0], 0, shot.width - size[0], shot.height),
                     Rect(0, size[1], size[0], shot.height - size[1])]
        # What the game left undrawn shows sway's black.
        for part in parts:
            if part.width and part.height:
                share = shot.crop(part).black_share()
                if share >= 0.01:
                    return Not("%d%% black in %r of %r" % (round(share * 100), part, client))
        return True
    last = {}
    try:
        until("'%s' drawn whole after %s" % (title, what), drawn, 10, 0.1)
    except desktop.Timeout:
        # What was seen, for whoever reads the failure.
        if "shot" in last and os.environ.get("BINGO_SHOTS"):
            last["shot"].save_png(os.path.join(os.environ["BINGO_SHOTS"], "stretched.png"))
        raise

    def normal_again():
        session.alive("'%s' back from %s" % (title, what))
        w = session.window(title)
        client = sway.client(w)
        return ((client.width, client.height) == tuple(size) and w["floating"]) or Not(
            "%r, floating %s" % (client, w["floating"]))
    pressed(lambda: sway.keys(key), normal_again, "'%s' back from %s" % (title, what), 8, 30)

    def as_before():
        now = sway.grab(sway.client(session.window(title)))
        if now is None:
            return Not("no picture")
        differing = before.differing_pixels(now)
        return differing <= POINTER or Not("%d pixels differ" % differing)
    until("'%s' back from %s, drawn as before" % (title, what), as_before, 10, 0.1)


def put_away(session, title, size):
    """sway's nearest to a minimise: its scratchpad (Super+Shift+Minus), and
    the window back from it (Super+Minus). The game lives; the window comes
    back floating at its own size, with the keyboard, drawn as before."""
    sway = session.sway
    before = session.still(title, "'%s' before the scratchpad" % title)
    say("sway's scratchpad on '%s'" % title)

    def away():
        session.alive("'%s' in the scratchpad" % title)
        return session.window(title)["put_away"] or Not("still shown")
    pressed(lambda: sway.keys("super+shift+minus"), away, "'%s' put away" % title)
    desktop.holds("the game living with '%s' put away" % title,
                  lambda: session.game.process.poll() is None or Not("ended"), 0.5)

    def back():
        w = session.window(title)
        return (not w["put_away"]) or Not("still in the scratchpad")
    pressed(lambda: sway.keys("super+minus"), back, "'%s' back from the scratchpad" % title, 8, 30)
    session.shown(title, size)

    def as_before():
        now = sway.grab(sway.client(session.window(title)))
        differing = before.differing_pixels(now) if now else None
        return (differing is not None and differing <= POINTER) or Not(
            "%s pixels differ" % differing)
    until("'%s' back from the scratchpad, drawn as before" % title, as_before, 10, 0.1)


def back_at_once(session, box, owner):
    """A box put in the scratchpad leaves its owner blocked with nothing to
    answer: it is shown again at once, above its owner with the keyboard,
    as a box minimised by Qt's title bar is elsewhere."""
    sway = session.sway
    say("sway's scratchpad on '%s'" % box)
    since = len(_read(session.log))
    sway.keys("super+shift+minus")

    def again():
        session.alive("'%s' put away" % box)
        w = sway.window(box)
        names = [n.get("name") for n in sway.windows()]
        mapped = _read(session.log)[since:].count('set_title("%s")' % box)
        return (mapped and w and not w["put_away"] and w["focused"]
                and names.index(box) > names.index(owner)) or Not(
            "mapped anew %d times, %s" % (mapped, w and (w["put_away"], w["focused"])))
    until("'%s' shown again at once" % box, again, 10)


def stretch_all(session, title, size, picture=True, tiling=True):
    stretch(session, title, size, "super+f", "sway's full screen (Super+F)", picture)
    if tiling:
        stretch(session, title, size, "super+shift+space", "sway's tiling (Super+Shift+Space)",
                picture)


def over(session, box, owner):
    """The box opens over its owner: its centre on the owner's client area,
    and above it in sway's stacking."""
    windows = session.sway.windows()
    names = [w.get("name") for w in windows]
    shown, under = session.sway.client(session.window(box)), session.sway.client(
        session.window(owner))
    check(under.contains(shown.cx, shown.cy),
          "'%s' at %r does not open over '%s' at %r" % (box, shown, owner, under))
    check(names.index(box) > names.index(owner),
          "'%s' is below '%s' in sway's stacking %s" % (box, owner, names))


def launch(sway, game, runtime):
    """Starts the game on sway's native Wayland, its clock SPEED times
    faster, with `runtime` its runtime folder, and returns the path of its
    Wayland log."""
    log = os.path.join(runtime, "wayland.log")
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client",
               QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=str(100 * SPEED), **sway.session(runtime))
    env.update(desktop.faster(SPEED))
    env.pop("DISPLAY", None)
    # As under weston: the leak check at exit finds what Qt 6.4's Wayland
    # plugins leave; the address and undefined-behaviour checks stay on.
    if "ASAN_OPTIONS" in os.environ:
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
    with open(log, "w") as err:
        game.process = subprocess.Popen([game.program], env=env, stderr=err,
                                        stdin=subprocess.DEVNULL)
    leftovers.started(game.process)
    return log


@contextlib.contextmanager
def started(program):
    """sway, and the game started on it: (its Session, the layout); at the
    end the game is killed if it still runs, and its runtime folder goes."""
    layout = bingo.Layout()
    with compositors.Sway() as sway:
        game = bingo.Game(program, on=sway, layout=layout)
        runtime = tempfile.mkdtemp(prefix="bingo-runtime-")
        log = launch(sway, game, runtime)
        try:
            yield Session(sway, game, log), layout
        finally:
            if game.process.poll() is None:
                game.process.kill()
                game.process.wait()
            leftovers.ended(game.process)
            shutil.rmtree(runtime, ignore_errors=True)


def test():
    with started(sys.argv[1]) as (session, layout):
        play(session, layout)
        status = desktop.wait_exit(session.game.process, 10)
        check(status == 0, "END on sway: exit status %d, not 0" % status)
        decorations = [m.args[0] for m in wayland_log.WaylandLog(session.log).find(
            "zxdg_toplevel_decoration_v1", "configure", False)]
        # Mode 2: server side, sway's own title bars.
        check(decorations and set(decorations) == {2},
              "sway's decoration modes %s: not its own title bars everywhere" % decorations)


def play(session, layout):
    sway, game = session.sway, session.game
    say("== 'Choose Numbers' on sway")
    size = layout.size(bingo.CHOOSER)
    session.shown(game.chooser_title, size)
    stretch_all(session, game.chooser_title, size)
    put_away(session, game.chooser_title, size)
    card = session.still(game.chooser_title, "the blank card")

    pressed(lambda: sway.keys("alt+r"), lambda: sway.grab(sway.client(
        session.window(game.chooser_title))) != card, "Alt+R filling the card")
    sway.keys("alt+p")

    say("== 'Play Bingo!'")
    size = layout.size(bingo.PLAY)
    session.shown(game.play_title, size)

    def display():
        client = sway.client(session.window(game.play_title))
        d = layout.display()
        return Rect(client.x + d.x, client.y + d.y, d.width, d.height)

    def calls(key, going):
        """`key` pressed until the calls stop (or go on, when `going`)."""
        def done():
            sway.keys(key)
            shown = until("the call display", lambda: sway.grab(display()), 5)
            try:
                if going:
                    until("a call", lambda: sway.grab(display()) != shown, 2)
                else:
                    desktop.holds("no call", lambda: sway.grab(display()) == shown, 1)
                return True
            except desktop.Failure:
                return Not("calls %s" % ("still stopped" if going else "still coming"))
        until("the calls %s" % ("going on" if going else "paused"), done, 20, 0)
    calls("alt+p", going=False)
    stretch_all(session, game.play_title, size)
    put_away(session, game.play_title, size)
    calls("alt+p", going=True)

    say("== the box of the outcome")
    verdict = until("the box of the outcome", lambda: next(
        (t for t in (game.winner, game.loser) if sway.window(t)), None), 60, 0.1)
    box = session.window(verdict)
    check(box["floating"] and box["focused"], "'%s' not floating and focused" % verdict)
    over(session, verdict, game.play_title)
    client = sway.client(box)
    # A tiled box lies under its floating owner, where nothing of it shows.
    stretch_all(session, verdict, (client.width, client.height), picture=False, tiling=False)
    back_at_once(session, verdict, game.play_title)
    sway.keys("Return")
    question = session.window(game.question)
    check(question["focused"], "'%s' not focused as it appears" % game.question)
    over(session, game.question, game.play_title)

    say("== Yes: both windows mapped anew")
    # sway decides at each mapping whether a window floats: shown again, a
    # window that has been stretched must be of a fixed size once more.
    sway.keys("alt+y")
    session.shown(game.chooser_title, layout.size(bingo.CHOOSER))
    pressed(lambda: sway.keys("alt+p"), lambda: sway.window(game.play_title),
            "the card played again")
    session.shown(game.play_title, layout.size(bingo.PLAY))
    sway.keys("alt+e")


if __name__ == "__main__":
    desktop.run(test)
