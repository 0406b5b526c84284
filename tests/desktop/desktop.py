# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A private X desktop for the tests that drive the real program: Xvfb with a
real window manager Debian ships, real input through XTest, and everything
judged from what the X server itself holds. One connection to the server
does all of it; nothing polls by starting a process.

    import bingo, desktop
    with desktop.Desktop("openbox") as d:
        game = d.launch(["./bingo"], env=desktop.faster(10))
        chooser = d.wait_window("Choose Numbers")
        d.keys(chooser, "alt+r")               # once chooser is active
        play = bingo.Layout().control(bingo.CHOOSER, "cmdplay")
        d.click(chooser, play.cx, play.cy)     # a point of its client area
        picture = d.grab(chooser)              # its pixels, read from the server
        d.wait_exit(game, 10)

A Desktop is made of parts, one concern each; this module brings them
together, so that `import desktop` gives a test everything it uses:
- waits.py, waits and failures: `until(what, check, timeout)`, the only
  wait, `holds` for a state that must last, `check`, `fail`, `skip`, and
  `run(test)`, which runs a test function and exits with its verdict.
- xserver.py, the X server and the manager: `Desktop(manager)` is Xvfb
  and one of MANAGERS, each with a home of its own; `Desktop.on(display)`
  joins a server someone else started (XWayland). `launch(command, env)`
  starts a program on it; `wait_exit`, `check_gone`; `session_bus()`
  gives it a session bus of its own. Requests to the manager as a pager
  or a program sends them: `request_minimise`, `request_state`, `close`
  (the manager's Alt+F4), `manager_minimise` (its own stock binding).
  Outside the server: `faster(speed)` (libfaketime), `process_stat(pid)`.
- xwindows.py, windows by title (`find_window`, `wait_window`,
  `wait_gone`, `stays`, `shown_windows`), their properties
  (`client_size`, `position`, `size_hints`, `motif_functions`,
  `net_wm_state`, `window_state`, `active_window`, `wm_class`),
  `wait_active` and `wait_normal`; `watch(window)` collects its events for
  `Watch.wait`, `wait_stretched` and `wait_refused` for a size forced on
  a window.
- input_events.py: `keys(window, ...)` types once `window` is active,
  never activating it; `click(window, x, y)`, `clicks`, `move(window, x,
  y)`, `click_root(x, y)`, `pointer_away()`, `pointer_rest()`.
- pixels.py: `grab(window, rect)` gives an `Image` (signature,
  brightness, white pixels, PNG); `save`, `burst`, `wait_change`,
  `wait_still`, `unchanged`.
- compositors.py, imported by the tests that need one: weston with
  XWayland inside a desktop, a Wayland session's two displays, and GNOME's
  shell headless with XWayland, keys and pointer given through its own
  remote-desktop input; and sway headless, a Wayland desktop alone.
"""

import tempfile

from input_events import Input
from pixels import Image, Pixels, Rect, read_png_argb
from waits import (PACE, SKIPPED, Failure, Not, Skipped, Timeout, check, deadline, fail, holds,
                   pressed, run, say, seconds, skip, until)
from xserver import MANAGERS, ProcessStat, Server, faster, process_stat, wait_exit, xerror
from xwindows import Watch, Windows

# What the tests take from here, whichever part it is written in.
__all__ = ["Desktop", "Image", "Rect", "read_png_argb", "MANAGERS", "ProcessStat", "faster", "process_stat",
           "wait_exit", "xerror", "SKIPPED", "Failure", "Not", "Skipped", "Timeout", "check",
           "fail", "holds", "pressed", "run", "say", "skip", "until", "Watch", "PACE", "deadline",
           "seconds"]


class Desktop(Server, Windows, Input, Pixels):
    """A private X server with a window manager, or (Desktop.on) one someone
    else runs. Use it as a context manager: leaving it kills what it
    launched, then the manager and the server, and removes its scratch
    folder (`scratch`)."""

    def __init__(self, manager="openbox", screen="1280x1024x24"):
        self.manager = manager
        self.screen_size = screen
        self.scratch = tempfile.mkdtemp(prefix="desktop-")
        self._own = []       # (process, how it is ended) of the desktop itself
        self._launched = []  # what the test started on it
        self._watches = {}
        self.x = None
        self.display_name = None
        # Where keys and clicks are given: this server's XTest, or the input
        # of a compositor that has this server inside (GnomeShell.Input).
        self.keyboard = self

    @classmethod
    def on(cls, display_name):
        """Joins an X server already running (no manager is started)."""
        d = cls(manager=None)
        d._connect(display_name)
        return d

    def __enter__(self):
        if self.x is None:
            self.start()
        return self

    def __exit__(self, *_):
        self.stop()
