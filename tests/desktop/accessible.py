# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""What a program's windows tell an assistive technology, read through
AT-SPI (pyatspi, Debian's python3-pyatspi): for the boxes Qt draws itself,
whose buttons no layout of the game's places, where each button is.

    import accessible, desktop
    with desktop.Desktop() as d:
        d.session_bus()                     # the accessibility bus hangs off it
        game = d.launch(["./bingo"], env=accessible.ENVIRONMENT)
        ...
        buttons = accessible.Reader().buttons("Continue", d.position(box))
        buttons["No"]                       # a desktop.Rect in the box's client area

The reader must be made after `session_bus()`: pyatspi finds the
accessibility bus through the session bus named when it is first used.
"""

import os

from desktop import Not, Rect, check, until

# A Qt program started with this answers AT-SPI whether or not a screen
# reader has said it is running.
ENVIRONMENT = {"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


class Reader:
    def __init__(self):
        check("DBUS_SESSION_BUS_ADDRESS" in os.environ,
              "no session bus to find the accessibility bus by")
        import pyatspi
        self.atspi = pyatspi

    def _showing(self, accessible):
        try:
            return accessible.getState().contains(self.atspi.STATE_SHOWING)
        except Exception:
            return False

    def window(self, title):
        """The accessible of the shown top-level window with this name, of
        any program on the bus; None when there is none."""
        for application in self.atspi.Registry.getDesktop(0):
            if application is None:
                continue
            for window in application:
                if window is not None and window.name == title and self._showing(window):
                    return window
        return None

    def _buttons(self, accessible, found):
        for child in accessible:
            if child is None:
                continue
            if child.getRole() == self.atspi.ROLE_PUSH_BUTTON and self._showing(child):
                box = child.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
                found[child.name] = Rect(box.x, box.y, box.width, box.height)
            else:
                self._buttons(child, found)
        return found

    def buttons(self, title, origin, timeout=10, present=None):
        """The shown push buttons of the window `title`, by name, as
        rectangles of its client area (whose top-left corner is at `origin`
        on the screen); waits until the window and a button are readable.
        None once `present()`, when given, says the window has gone."""
        def read():
            if present is not None and not present():
                return "gone"
            window = self.window(title)
            if window is None:
                return Not("no shown window '%s' on the accessibility bus" % title)
            try:
                found = self._buttons(window, {})
            except Exception as error:  # the box went while it was read
                return Not("reading '%s' failed: %s" % (title, error))
            return found or Not("'%s' shows no button" % title)
        found = until("the buttons of '%s' through AT-SPI" % title, read, timeout, 0.05)
        if found == "gone":
            return None
        left, top = origin
        return {name: Rect(r.x - left, r.y - top, r.width, r.height) for name, r in found.items()}

