# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game on native Wayland, as a player who chose it runs it
(QT_QPA_PLATFORM=wayland), under weston's desktop shell: a maximise from
weston's own Super+Shift+M and from the maximise button of Qt's title bar, and
a full screen by Super+Shift+F, each and its undoing by the same key or
button, on "Choose Numbers", "Play Bingo!" and the box of the outcome, and a
minimise by Qt's title bar on both windows and both boxes, which come back at
once (a box still unanswered). The game lives through each; stretched, a
window is drawn all over, its picture at its own size; back, it has its own
size and looks as before; and the game ends with status 0 by its own keys.
The keys and clicks are the host server's, which weston's X11 backend hands
on; where a window lies on weston's screen is read from the game's own
Wayland messages (libwayland's log), as the pointer enters it.
    wayland_native.py PATH-TO-BINGO"""
import os
import sys

import time

import bingo
import compositors
import desktop
import wayland_log
from wayland_log import typed
from desktop import Not, Rect, fail, pressed, until

START = time.monotonic()


def say(text):
    desktop.say("%5.1f s  %s" % (time.monotonic() - START, text))


SPEED = 20
# Qt's own title bar on Wayland: its frame around the client area, and the
# maximise button, the second square from its right-hand end.
FRAME_LEFT, FRAME_TOP = 3, 30
BUTTON, BUTTON_SPACING, BUTTONS_RIGHT = 18, 5, 8
# weston draws its pointer into the screen the grabs read, and it can lag
# behind the pointer's last move: two pointers' worth of pixels (one in each
# picture compared) may differ.
POINTER = 2 * 20 * 24


class Screen:
    """weston's screen: its window on the host, the host's input on it."""

    def __init__(self, host, game, log):
        self.host, self.game, self.log = host, game, log
        self.window = until("weston's window on the host", lambda: next(
            (w for w, t in host.shown_windows() if t.startswith("Weston Compositor")), None), 10)
        self.width, self.height = host.client_size(self.window)
        self.places = {}
        self.stretched = False

    def alive(self, what):
        if self.game.process.poll() is not None:
            errors = [l for l in self.log.text().splitlines() if "error" in l]
            fail("%s: the game ended with status %d: %s"
                 % (what, self.game.process.returncode, errors[-3:]))

    def locate(self, title):
        """The top-left corner of the window titled `title` (its surface,
        Qt's frame included) on weston's screen: the pointer is moved over
        the screen until the game says it entered that surface, and where."""
        surface = until("a Wayland window '%s'" % title, lambda: self.log.surface(title), 10)
        # Where it was, where a maximise or a full screen puts it, then all
        # over (the smallest window is a box about 200 pixels across).
        tried = [self.places[title]] if title in self.places else []
        tried += [(0, 32), (0, 0)]
        tried += [(x, y) for y in range(40, self.height, 100) for x in range(20, self.width, 100)]
        for x, y in tried:
            since = len(self.log.text())
            self.host.move(self.window, x + 20, y + 20)
            try:
                at = until("the pointer over '%s'" % title,
                           lambda: self.log.entered(surface, since), 0.1, 0.02)
            except desktop.Timeout:
                continue
            place = (x + 20 - round(at[0]), y + 20 - round(at[1]))
            self.places[title] = place
            self.park()
            return surface, place
        fail("the pointer entered '%s' nowhere on weston's screen" % title)

    def park(self):
        """The pointer off every control and its hover: on weston's panel,
        or, while a window covers it, at the screen's far corner, which
        lies beyond the window's picture."""
        if self.stretched:
            self.host.move(self.window, self.width - 1, self.height - 1)
        else:
            self.host.move(self.window, self.width // 2, 8)

    def client(self, title, size):
        """The client area of the window titled `title`, on weston's window."""
        _, (x, y) = self.locate(title)
        return Rect(x + FRAME_LEFT, y + FRAME_TOP, size[0], size[1])

    def title_button(self, title, place):
        """Where a button of Qt's title bar is, on weston's window: the
        `place`th square (1 close, 2 maximise, 3 minimise) from the
        right-hand end of the window as it is now."""
        surface, (x, y) = self.locate(title)
        width = self.log.size(surface)[0]
        right = x + width - FRAME_LEFT - BUTTONS_RIGHT
        return (right - place * BUTTON - (place - 1) * BUTTON_SPACING + BUTTON // 2,
                y + FRAME_TOP // 2)


def framed(size):
    """The window geometry of a client area of `size` in Qt's frame."""
    return (size[0] + 2 * FRAME_LEFT, size[1] + FRAME_TOP + FRAME_LEFT)


def stretch(screen, title, size, there, back, what, frame=True, picture=True):
    """`there` stretches the window titled `title` (a maximise, a full
    screen: with Qt's frame or not), `back` makes it normal again. The game
    must live; stretched, the window is drawn all over (its picture, when
    `picture`, as it was, at its own size); back, it has its own size and
    looks as before."""
    host = screen.host
    normal = framed(size)
    before = host.wait_still(screen.window, screen.client(title, size), 5,
                             "'%s' before %s" % (title, what))
    say("%s on '%s'" % (what, title))
    surface, _ = screen.locate(title)

    def stretched():
        screen.alive("'%s' after %s" % (title, what))
        got = screen.log.size(surface)
        return got if got and got != normal else Not(got)
    def taken(wanted):
        # Whether weston has configured the window for the press just made.
        mark = len(screen.log.text())
        return lambda: any(wanted(got) for got in screen.log.configured(surface, mark))
    # Each press toggles: one that weston took is waited on however slowly
    # the game answers, and pressed again only if weston let it go by.
    wide = pressed(there, stretched, "'%s' given the size of %s" % (title, what), 8, 30,
                   lambda: taken(lambda got: got not in ((0, 0), normal)))
    screen.stretched = True
    inside = (FRAME_LEFT, FRAME_TOP) if frame else (0, 0)

    def stretched_client():
        _, (x, y) = screen.locate(title)
        return Rect(x + inside[0], y + inside[1],
                    min(wide[0] - 2 * inside[0], screen.width - x - inside[0]),
                    min(wide[1] - inside[1] - inside[0], screen.height - y - inside[1]))

    place = {"client": stretched_client()}

    def drawn():
        """Not what is wrong with the stretched window's pixels, or True;
        a repaint of a slow game may take a while to come."""
        shot = host.grab(screen.window, place["client"])
        if shot is None:
            # Taken where the window lay before weston moved it, the area
            # reached beyond weston's screen: found again.
            place["client"] = stretched_client()
            return Not("no picture of %r" % place["client"])
        # What was left undrawn shows black.
        parts = [Rect(0, 0, shot.width, shot.height)]
        if picture:
            differing = before.differing_pixels(shot.crop(Rect(0, 0, size[0], size[1])))
            if differing > size[0] * size[1] // 2:
                # Found again: weston moves the window only once the game has
                # drawn it at its new size.
                place["client"] = stretched_client()
            if differing > POINTER:
                return Not("its picture differs in %d pixels" % differing)
            parts = [Rect(size[0], 0, shot.width - size[0], shot.height),
                     Rect(0, size[1], size[0], shot.height - size[1])]
        for part in parts:
            share = shot.crop(part).black_share()
            if share >= 0.01:
                return Not("%d%% black in %r" % (round(share * 100), part))
        return True
    until("'%s' drawn whole after %s" % (title, what), drawn, 10, 0.1)

    def normal_again():
        screen.alive("'%s' back from %s" % (title, what))
        got = screen.log.size(surface)
        return got == normal or Not(got)
    pressed(back, normal_again, "'%s' back to its own size from %s" % (title, what), 8, 30,
            lambda: taken(lambda got: got in ((0, 0), normal)))
    screen.stretched = False
    wait_as_before(screen, title, size, before, "'%s' back from %s" % (title, what))


def wait_as_before(screen, title, size, before, what):
    """Waits until the window's client area matches `before` again, but for
    the pointer that weston draws into the screen."""
    def as_before():
        now = screen.host.grab(screen.window, screen.client(title, size))
        if now is None:
            return Not("no picture")
        differing = before.differing_pixels(now)
        return differing <= POINTER or Not("%d pixels differ" % differing)
    until(what + " drawn as before", as_before, 10, 0.1)


def minimise(screen, title, size):
    """The minimise button of Qt's title bar: the window must come back,
    mapped anew, at its own size and looking as before."""
    host = screen.host
    before = host.wait_still(screen.window, screen.client(title, size), 5,
                             "'%s' before the minimise" % title)
    say("the minimise button of Qt's title bar on '%s'" % title)
    since = len(screen.log.text())

    def click():
        x, y = screen.title_button(title, 3)
        host.click(screen.window, x, y)

    def minimised():
        return screen.log.find("xdg_toplevel", "set_minimized", True, since)
    pressed(click, minimised, "'%s' minimised by Qt's title bar" % title)

    def again():
        # A new toplevel of that title (libwayland may give it the old ids).
        screen.alive("'%s' after the minimise" % title)
        titled = [m.at for m in screen.log.find("xdg_toplevel", "set_title", True, since)
                  if m.args == [title]]
        mapped = bool(titled) and titled[-1] > minimised()[0].at
        now = screen.log.surface(title)
        return (mapped and screen.log.size(now) == framed(size)) or Not(
            "mapped anew: %s, wl_surface %s" % (mapped, now))
    until("'%s' shown again after the minimise" % title, again, 15)

    wait_as_before(screen, title, size, before, "'%s' back from the minimise" % title)


def stretch_all(screen, title, size, picture=True):
    host = screen.host

    def keys(stroke):
        return lambda: host.keys(None, stroke)

    def button():
        x, y = screen.title_button(title, 2)
        host.click(screen.window, x, y)

    stretch(screen, title, size, keys("super+shift+m"), keys("super+shift+m"),
            "weston's Super+Shift+M", picture=picture)
    stretch(screen, title, size, button, button, "the maximise button of Qt's title bar",
            picture=picture)
    stretch(screen, title, size, keys("super+shift+f"), keys("super+shift+f"),
            "weston's Super+Shift+F", frame=False, picture=picture)


def launch(host, weston, game):
    """Starts the game on weston's native Wayland, its clock SPEED times
    faster, and returns its Wayland log (BINGO_WAYLAND_LOG names the file
    to keep it in)."""
    path = os.environ.get("BINGO_WAYLAND_LOG") or os.path.join(host.scratch, "wayland.log")
    # Qt takes a window for hidden when weston's frame callback is 100 ms
    # late, and the faster clock would make that SPEED times shorter in
    # real time.
    env = dict(weston.session(), QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client",
               QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=str(100 * SPEED), **desktop.faster(SPEED))
    # In the sanitizer build the leak check at exit finds 128 bytes
    # reallocated by code of Qt's Wayland plugins that is unmapped by
    # then (no module to name, so no suppression can match it), and
    # proxies of libwayland-client that Qt 6.4 leaves; the address and
    # undefined-behaviour checks stay on.
    if "ASAN_OPTIONS" in os.environ:
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
    with open(path, "w") as err:
        game.process = host.launch([game.program], env=env, stderr=err)
    return wayland_log.WaylandLog(path)


def test():
    with desktop.Desktop() as host, compositors.Weston(host) as weston, \
            bingo.Game(sys.argv[1], on=host) as game:
        layout = game.layout
        log = launch(host, weston, game)
        screen = Screen(host, game, log)

        say("== 'Choose Numbers' on native Wayland")
        size = layout.size(bingo.CHOOSER)
        stretch_all(screen, game.chooser_title, size)
        minimise(screen, game.chooser_title, size)
        # Alt+R and Alt+P typed to the window weston gives the keyboard.
        card = host.wait_still(screen.window, screen.client(game.chooser_title, size), 5,
                               "the blank card")
        typed(log, game.chooser_title, host, "alt+r")
        host.wait_change(screen.window, screen.client(game.chooser_title, size), card, 10,
                         "Alt+R filling the card")
        typed(log, game.chooser_title, host, "alt+p")

        say("== 'Play Bingo!'")
        size = layout.size(bingo.PLAY)
        until("'Play Bingo!'", lambda: log.surface(game.play_title), 10)
        # Paused as soon as it has the keyboard, so that the computer wins
        # only once the window is done with. The game has taken Pause once
        # the button says Play: no call comes after that.
        client = screen.client(game.play_title, size)

        def on_screen(rect):
            return Rect(client.x + rect.x, client.y + rect.y, rect.width, rect.height)
        button = on_screen(layout.control(bingo.PLAY, "cmdPause"))
        pause = host.wait_still(screen.window, button, 5, "the Pause button")
        typed(log, game.play_title, host, "alt+p")
        until("the Pause button saying Play", lambda: (
            host.wait_still(screen.window, button, 10, "the Pause button after Alt+P") != pause)
            or Not("it still says Pause"), 20, 0)
        display = on_screen(layout.display())
        shown = host.wait_still(screen.window, display, 10, "the call display after Alt+P")
        host.unchanged(screen.window, display, shown, 1, "a call after Alt+P on Pause")
        stretch_all(screen, game.play_title, size)
        minimise(screen, game.play_title, size)

        # Where the window is now: a new mapping may have moved it. A player
        # whose window came back without the keyboard clicks it first.
        client = screen.client(game.play_title, size)
        display = layout.display()
        display = Rect(client.x + display.x, client.y + display.y, display.width, display.height)
        shown = host.wait_still(screen.window, display, 5, "the call display, paused")
        if not log.has_keyboard(game.play_title):
            host.click(screen.window, client.x + 4, client.y + 4)
        typed(log, game.play_title, host, "alt+p")
        host.wait_change(screen.window, display, shown, 10, "a call after Alt+P on Play")

        say("== the box of the outcome")
        verdict = until("the box of the outcome", lambda: next(
            (t for t in (game.winner, game.loser) if log.surface(t)), None), 60, 0.1)
        surface, _ = screen.locate(verdict)
        box = until("'%s' drawn" % verdict, lambda: log.size(surface), 5)
        size = (box[0] - 2 * FRAME_LEFT, box[1] - FRAME_TOP - FRAME_LEFT)
        # A box lays its text out again in a larger size.
        stretch_all(screen, verdict, size, picture=False)
        # Minimised, a box would be lost (nothing maps it again), its owner
        # blocked behind it: it comes back as the windows do, unanswered.
        minimise(screen, verdict, size)
        typed(log, verdict, host, "Return")
        until("'%s'" % game.question, lambda: log.surface(game.question), 10)
        surface, _ = screen.locate(game.question)
        box = until("'%s' drawn" % game.question, lambda: log.size(surface), 5)
        minimise(screen, game.question, (box[0] - 2 * FRAME_LEFT, box[1] - FRAME_TOP - FRAME_LEFT))
        typed(log, game.question, host, "alt+n")
        game.check_ended("No at '%s' on native Wayland" % game.question)


if __name__ == "__main__":
    desktop.run(test)
