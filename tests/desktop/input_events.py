# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Input as a player's devices give it: key strokes and clicks through
XTest (`Input`, a part of desktop.Desktop). Nothing here activates or
raises a window: keys wait until the manager makes it active by itself."""

import time

from Xlib import X, XK
from Xlib.ext import xtest

from waits import check

# How long a click holds its button, and rests after it, in seconds.
CLICK_HOLD = 0.01


class Input:
    """Real key strokes and clicks, given through `keyboard`: this server's
    XTest, or the input of a compositor that has this server inside."""

    def _keycode(self, name):
        aliases = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L", "super": "Super_L"}
        keysym = XK.string_to_keysym(aliases.get(name.lower(), name))
        code = self.x.keysym_to_keycode(keysym) if keysym else 0
        check(code, "no key for '%s' on this keyboard" % name)
        return code

    def keys(self, window, *strokes, pace=0.03):
        """Real key strokes ("alt+r", "Return", "shift"...), typed as a
        player types them (one every `pace` seconds) to whatever has the
        focus, once the manager names `window` active. The window is never
        activated: a player does not. None types at once, for keys meant
        for no window (waking a screen reader)."""
        if window is not None:
            self.wait_active(window)
        if self.keyboard is not self:
            # A compositor's own input, or the server of the one nested in it.
            self.keyboard.keys(None, *strokes, pace=pace)
            return
        board = self
        for stroke in strokes:
            codes = [board._keycode(k) for k in stroke.split("+")]
            for code in codes:
                xtest.fake_input(board.x, X.KeyPress, code)
            board.x.sync()
            time.sleep(pace / 2)
            for code in reversed(codes):
                xtest.fake_input(board.x, X.KeyRelease, code)
            board.x.sync()
            time.sleep(pace / 2)

    def click_root(self, x, y, button=1):
        """A real click at a point of the screen, paced as a mouse gives one:
        the button held a moment, and a moment after it is let go before
        anything else. Sent at machine speed, a release and the next click's
        move reach Qt together, and Qt can deliver the release where the
        pointer went next, though the server reports it where it was
        pressed: most clicks of a round over the card then missed their
        cells, and on a loaded machine sometimes every one."""
        if self.keyboard is not self:
            self.keyboard.click_root(x, y)
            return
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.x, X.ButtonPress, button)
        self.x.sync()
        time.sleep(CLICK_HOLD)
        xtest.fake_input(self.x, X.ButtonRelease, button)
        self.x.sync()
        time.sleep(CLICK_HOLD)

    def move(self, window, x, y):
        left, top = self.position(window)
        xtest.fake_input(self.x, X.MotionNotify, x=left + x, y=top + y)
        self.x.sync()

    def click(self, window, x, y, button=1):
        """A real click at a point of a window's client area, in pixels; the
        window is not raised or activated first."""
        left, top = self.position(window)
        self.click_root(left + x, top + y, button)

    def clicks(self, window, points):
        """Real clicks at each point of a window, one after another."""
        left, top = self.position(window)
        for x, y in points:
            self.click_root(left + x, top + y)

    def pointer_away(self):
        """The pointer to the screen's corner, off every window and its hover."""
        xtest.fake_input(self.x, X.MotionNotify, x=0, y=0)
        self.x.sync()

    def pointer_rest(self):
        """The pointer at rest on the root, as a player's is when a program
        starts: low on the screen and off its edges, away from the top left
        where managers place new windows, so that no window gets the focus
        just by appearing under it."""
        screen = self.root.get_geometry()
        xtest.fake_input(self.x, X.MotionNotify, x=screen.width * 3 // 4, y=screen.height * 3 // 4)
        self.x.sync()
