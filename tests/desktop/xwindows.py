# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Windows as the X server and the manager hold them: found by title, their
properties and states, the active one (`Windows`, a part of
desktop.Desktop), and the events of one window (`Watch`)."""

from Xlib import X, error as xerror

from waits import Not, check, holds, until


class Watch:
    """The structure and property events of one window, as the X server
    reports them to this test's connection (see Desktop.watch)."""

    def __init__(self, desktop, window):
        self.desktop, self.window, self.events = desktop, window, []

    def _kinds(self):
        self.desktop._drain()
        return [type(e).__name__ for e in self.events]

    def seen(self, kind):
        """True once an event of this kind (UnmapNotify, ConfigureNotify...)
        has come."""
        return kind in self._kinds()

    def wait(self, kind, timeout, what):
        until("%s: a %s" % (what, kind), lambda: self.seen(kind) or Not(self._kinds()), timeout)

    def sizes(self):
        """The sizes ConfigureNotify events gave the window, in order."""
        self.desktop._drain()
        return [(e.width, e.height) for e in self.events
                if e.type == X.ConfigureNotify]

    def stop(self):
        self.desktop._watches.pop(self.window, None)
        try:
            self.desktop.window(self.window).change_attributes(event_mask=X.NoEventMask)
            self.desktop.x.sync()
        except xerror.XError:
            pass


class Windows:
    """Windows by title, their properties, their states and the events of
    the ones watched."""

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.x.intern_atom(name)
        return self._atoms[name]

    def atom_name(self, atom):
        return self.x.get_atom_name(atom)

    def window(self, window):
        """An Xlib window for an id (an int) or a window."""
        if isinstance(window, int):
            return self.x.create_resource_object("window", window)
        return window

    def property(self, window, name, kind=X.AnyPropertyType):
        """A property's value (a list of numbers, or bytes for 8-bit data);
        None when the window lacks it or has gone."""
        try:
            reply = self.window(window).get_full_property(self.atom(name), kind)
        except xerror.XError:
            return None
        return None if reply is None else reply.value

    def title(self, window):
        """The window's title, read as UTF-8 whatever the locale; None when
        it has none or has gone."""
        value = self.property(window, "_NET_WM_NAME", self.atom("UTF8_STRING"))
        if value is None:
            value = self.property(window, "WM_NAME")
        if value is None:
            return None
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def _all_windows(self):
        """The ids of the windows below the root that may be clients: a
        window with WM_STATE is one, and its children are not searched."""
        found, todo = [], [self.root.id]
        while todo:
            parent = todo.pop()
            try:
                children = self.window(parent).query_tree().children
            except xerror.XError:
                continue
            for child in children:
                found.append(child.id)
                if self.property(child.id, "WM_STATE") is None:
                    todo.append(child.id)
        return found

    def viewable(self, window):
        try:
            return self.window(window).get_attributes().map_state == X.IsViewable
        except xerror.XError:
            return False

    def find_windows(self, title):
        """The ids of the mapped windows with exactly this title."""
        return [w for w in self._all_windows() if self.title(w) == title and self.viewable(w)]

    def find_window(self, title):
        ids = self.find_windows(title)
        return ids[0] if ids else None

    def has_window(self, title):
        return self.find_window(title) is not None

    def shown_windows(self):
        """(id, title) of every mapped window that may be a client."""
        return [(w, t) for w in self._all_windows() if self.viewable(w)
                for t in [self.title(w)] if t]

    def shown_titles(self):
        return sorted({t for w in self._all_windows() if self.viewable(w)
                       for t in [self.title(w)] if t})

    def wait_window(self, title, timeout=10):
        """The id of the mapped window with this exact title, once there is one."""
        return until("a window '%s'" % title,
                     lambda: self.find_window(title) or Not(self.shown_titles()), timeout)

    def wait_gone(self, title, timeout=10):
        until("no window '%s'" % title,
              lambda: not self.has_window(title) or Not("'%s' still mapped" % title), timeout)

    def stays(self, title, seconds):
        """Fails unless a mapped window with this title stays for `seconds`."""
        holds("window '%s' stays" % title,
              lambda: self.has_window(title) or Not("window '%s' went away" % title), seconds)

    def client_size(self, window):
        """The client area's size as (width, height); None once gone."""
        try:
            g = self.window(window).get_geometry()
        except xerror.XError:
            return None
        return (g.width, g.height)

    def position(self, window):
        """The client area's top-left corner on the screen."""
        t = self.root.translate_coords(self.window(window), 0, 0)
        return (t.x, t.y)

    def size_hints(self, window):
        """WM_NORMAL_HINTS as ((min width, min height), (max width, max
        height)), a part None when it is not set."""
        hints = self.window(window).get_wm_normal_hints()
        if hints is None:
            return (None, None)
        minimum = (hints.min_width, hints.min_height) if hints.flags & 16 else None
        maximum = (hints.max_width, hints.max_height) if hints.flags & 32 else None
        return (minimum, maximum)

    def motif_functions(self, window):
        """The window functions that _MOTIF_WM_HINTS grants, as bits (2
        resize, 4 move, 8 minimise, 16 maximise, 32 close); fails when the
        hint names no functions."""
        hint = self.property(window, "_MOTIF_WM_HINTS")
        check(hint, "window %d has no _MOTIF_WM_HINTS" % window)
        flags, functions = hint[0], hint[1]
        check(flags & 1, "window %d: _MOTIF_WM_HINTS %s names no functions" % (window, list(hint)))
        # With bit 1 (all) set, the others listed are the ones taken away.
        return (~functions & 62) if functions & 1 else (functions & 62)

    def net_wm_state(self, window):
        """The names of the atoms of _NET_WM_STATE."""
        return [self.atom_name(a) for a in (self.property(window, "_NET_WM_STATE") or [])]

    def wm_class(self, window):
        """WM_CLASS as (instance, class)."""
        value = self.property(window, "WM_CLASS") or b""
        parts = value.split(b"\0")
        return tuple(p.decode() for p in parts[:2]) if len(parts) >= 2 else None

    def window_state(self, window):
        """The ICCCM state ("Normal", "Iconic", "Withdrawn" or None) and
        whether the window is viewable."""
        value = self.property(window, "WM_STATE")
        names = {0: "Withdrawn", 1: "Normal", 3: "Iconic"}
        state = names.get(value[0], str(value[0])) if value else None
        return (state, self.viewable(window))

    def active_window(self):
        """The id the manager names in _NET_ACTIVE_WINDOW, None for none.
        Some managers append further windows; the first is the active one."""
        value = self.property(self.root, "_NET_ACTIVE_WINDOW")
        return value[0] if value and value[0] else None

    def wait_active(self, window, timeout=5, what=None):
        """Waits until the manager names this window active, with no click
        or other help: a window the player must click first fails."""
        def active():
            now = self.active_window()
            return now == window or Not("_NET_ACTIVE_WINDOW is %s (%s)"
                                        % (now and hex(now), now and self.title(now)))
        until("%s active" % (what or "'%s' (0x%x)" % (self.title(window), window)), active, timeout)

    def wait_normal(self, window, timeout, what, active=None):
        """Waits until a window is shown as normal (not minimised), and it,
        or `active` (a box over it), active."""
        until("%s: window %d normal and viewable" % (what, window),
              lambda: self.window_state(window) == ("Normal", True)
              or Not(self.window_state(window)), timeout)
        self.wait_active(active or window, timeout, what)

    def menu_open(self):
        """True while a menu of the window manager's own is shown."""
        popup = self.atom("_NET_WM_WINDOW_TYPE_POPUP_MENU")
        return any(popup in (self.property(w, "_NET_WM_WINDOW_TYPE") or [])
                   and self.viewable(w) for w in self._all_windows())

    def watch(self, window):
        """Starts collecting a window's structure and property events; the
        server applies the selection before this returns, so every event of
        an action taken afterwards is seen."""
        watch = Watch(self, window)
        self._watches[window] = watch
        self.window(window).change_attributes(
            event_mask=X.StructureNotifyMask | X.PropertyChangeMask)
        self.x.sync()
        return watch

    def _drain(self):
        while self.x.pending_events():
            event = self.x.next_event()
            window = getattr(event, "window", None)
            watch = self._watches.get(window.id if window is not None else None)
            if watch is not None:
                watch.events.append(event)

    def wait_stretched(self, watch, size, timeout, what):
        """Waits until the watched window has been given another size than
        `size` (a maximise, a full screen)."""
        until("%s: another size than %s given" % (what, size),
              lambda: any(s != tuple(size) for s in watch.sizes()) or Not(watch.sizes()), timeout)

    def wait_refused(self, watch, size, what):
        """Waits until the watched window has been given another size than
        `size` and then has gone back to `size` with neither the maximised
        nor the full-screen state."""
        self.wait_stretched(watch, size, 5, what)

        def back():
            now = self.client_size(watch.window)
            state = [s for s in self.net_wm_state(watch.window)
                     if "MAXIMIZED" in s or "FULLSCREEN" in s]
            return (now == tuple(size) and not state) or Not("%s %s" % (now, state))
        until("%s: back to its own size %s" % (what, size), back, 5)
