# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game's side of its Wayland connection, as libwayland logs it
(WAYLAND_DEBUG=client, into a file): its toplevels by title, the window
geometry it gave each, where the pointer entered them and which has the
keyboard. A compositor's own view of its windows is no part of the Wayland
protocol; the client's log is what says where a window lies.

Each line is one message, after its time: a request the game sent ("->")
or an event it was given, to an object named by its interface and number.
libwayland 1.21 writes the number after '@', 1.23 after '#' and the name of
the event queue in braces before the message; either marks "discarded" an
event that came for an object already gone, which the game never saw. A
line is read for what it says, whichever version wrote it."""

import collections
import re

from pixels import Rect
from waits import Not, check, pressed, until

LINE = re.compile(r"^(?P<head>(?:discarded\s+)?\[\s*\d+\.\d+\]\s+(?:(?:discarded|\{[^}]*\})\s+)*)"
                  r"(?P<sent>->\s+)?(?P<interface>[\w\[\]]+)[@#](?P<id>\d+)"
                  r"\.(?P<name>\w+)\((?P<args>.*)\)\s*$")
# One argument, as either version prints it; a string ends at the quote
# before the next argument or the end.
ARGUMENT = re.compile(r'\s*(?:"(?P<string>.*?)"(?=,\s|$)|nil(?P<nil>)|(?:new id\s+)?'
                      r'(?P<interface>[\w\[\]]+)[@#](?P<id>\d+)|fd\s+(?P<fd>\d+)'
                      r'|array\[(?P<array>\d+)\]|(?P<number>-?\d[\d.eE+-]*))\s*(?:,|$)')

# An object of the connection: its interface and its number.
Object = collections.namedtuple("Object", "interface id")
# One message: `sent` for a request, `target` the Object it is for, `args`
# its arguments (int, float, str, an Object, None for nil, or ("fd", n) and
# ("array", size)); `at` where its line starts in the log's text.
Message = collections.namedtuple("Message", "sent target name args at")


def parse_arguments(text):
    args, at = [], 0
    while at < len(text):
        match = ARGUMENT.match(text, at)
        if not match or match.end() == at:
            # Something neither version writes: kept whole, so that nothing
            # after it is misread.
            args.append(text[at:].strip())
            break
        at = match.end()
        if match.group("string") is not None:
            args.append(match.group("string"))
        elif match.group("nil") is not None:
            args.append(None)
        elif match.group("id") is not None:
            args.append(Object(match.group("interface"), int(match.group("id"))))
        elif match.group("fd") is not None:
            args.append(("fd", int(match.group("fd"))))
        elif match.group("array") is not None:
            args.append(("array", int(match.group("array"))))
        else:
            number = match.group("number")
            args.append(float(number) if re.search(r"[.eE]", number) else int(number))
    return args


class WaylandLog:
    def __init__(self, path):
        self.path = path
        # What is read so far: the text up to its last whole line, and its
        # messages.
        self._read, self._messages = "", []

    def text(self):
        with open(self.path, errors="replace") as f:
            return f.read()

    def messages(self, since=0):
        """Every message the game sent or was given, in order, from `since`
        characters of the log on."""
        text = self.text()
        if not text.startswith(self._read):
            self._read, self._messages = "", []
        end = text.rfind("\n") + 1
        at = len(self._read)
        for line in text[at:end].splitlines(keepends=True):
            match = LINE.search(line)
            if match and "discarded" not in re.sub(r"\{[^}]*\}", "", match.group("head")):
                self._messages.append(Message(
                    bool(match.group("sent")), Object(match.group("interface"), int(match.group("id"))),
                    match.group("name"), parse_arguments(match.group("args")), at))
            at += len(line)
        self._read = text[:end]
        return [m for m in self._messages if m.at >= since]

    def find(self, interface, name, sent=None, since=0):
        """The messages `name` to objects of `interface` (requests only when
        `sent` is True, events only when False)."""
        return [m for m in self.messages(since) if m.target.interface == interface
                and m.name == name and sent in (None, m.sent)]

    def toplevel(self, title, since=0):
        """The wl_surface and xdg_surface numbers of the latest toplevel
        titled `title` (titled after `since` characters of the log), or None."""
        surfaces, toplevels, found = {}, {}, None
        for message in self.messages():
            if message.name == "get_xdg_surface" and message.sent:
                surfaces[message.args[0].id] = (message.args[1].id, message.args[0].id)
            elif message.target.interface == "xdg_surface" and message.name == "get_toplevel":
                toplevels[message.args[0].id] = surfaces.get(message.target.id)
            elif message.target.interface == "xdg_toplevel" and message.name == "set_title" \
                    and message.args == [title] and message.at >= since:
                found = toplevels.get(message.target.id)
        return found

    def surface(self, title):
        """The wl_surface of the latest toplevel titled `title`, or None."""
        found = self.toplevel(title)
        return found and found[0]

    def made(self, surface, xdg_surface=None):
        """The request that made the latest xdg_surface of `surface` (that
        one, when given): numbers are used again once their objects are gone."""
        made = [m for m in self.find("xdg_wm_base", "get_xdg_surface", True)
                if m.args[1].id == surface and xdg_surface in (None, m.args[0].id)]
        check(made, "no xdg_surface for wl_surface %s" % surface)
        return made[-1]

    def entered(self, surface, since):
        """Where the pointer last entered or moved over `surface`, in its
        own coordinates, after `since` characters of the log (it may have
        entered before and moved since)."""
        inside, at = False, None
        for message in self.messages():
            if message.target.interface != "wl_pointer":
                continue
            if message.name == "enter":
                inside = message.args[1] is not None and message.args[1].id == surface
                if inside and message.at >= since:
                    at = tuple(message.args[2:4])
            elif message.name == "leave":
                inside = False
            elif message.name == "motion" and inside and message.at >= since:
                at = tuple(message.args[1:3])
        return at

    def keyboard(self, since=0):
        """The wl_surface that has the keyboard by the last the compositor
        said of it after `since` characters of the log, or None."""
        said = [m for m in self.messages(since) if m.target.interface == "wl_keyboard"
                and m.name in ("enter", "leave")]
        if not said or said[-1].name == "leave" or said[-1].args[1] is None:
            return None
        return said[-1].args[1].id

    def has_keyboard(self, title):
        """Whether the latest window titled `title` has the keyboard, by the
        last the compositor said of it since that window was made."""
        found = self.toplevel(title)
        return found is not None and self.keyboard(self.made(*found).at) == found[0]

    def wait_keyboard(self, title, timeout=10):
        """Waits until the latest window titled `title` has the keyboard."""
        def entered():
            if self.toplevel(title) is None:
                return Not("no window '%s' yet" % title)
            return self.has_keyboard(title) or Not("the keyboard on wl_surface %s"
                                                   % self.keyboard())
        until("'%s' given the keyboard" % title, entered, timeout)

    def keys_given(self, surface, since):
        """How many keys the game was given pressed while `surface` had the
        keyboard, after `since` characters of the log."""
        focus, count = None, 0
        for message in self.messages():
            if message.target.interface != "wl_keyboard" or message.sent:
                continue
            if message.name == "enter":
                focus = message.args[1].id if message.args[1] is not None else None
            elif message.name == "leave":
                focus = None
            elif message.name == "key" and message.at >= since and focus == surface \
                    and message.args[3] == 1:
                count += 1
        return count

    def geometry(self, xdg_surface):
        """The last window geometry the game gave this xdg_surface, as a Rect
        of its wl_surface."""
        made = [m.at for m in self.find("xdg_wm_base", "get_xdg_surface", True)
                if m.args[0].id == xdg_surface]
        sizes = [m.args for m in self.find("xdg_surface", "set_window_geometry", True,
                                           made[-1] if made else 0)
                 if m.target.id == xdg_surface]
        return Rect(*sizes[-1]) if sizes else None

    def configured(self, surface, since=0):
        """The sizes the compositor has configured the toplevel of `surface`
        to after `since` characters of the log, in order; (0, 0) leaves the
        size to the game."""
        xdg_surface = self.made(surface).args[0].id
        toplevels = {m.args[0].id for m in self.find("xdg_surface", "get_toplevel", True)
                     if m.target.id == xdg_surface}
        return [tuple(m.args[:2]) for m in self.find("xdg_toplevel", "configure", False, since)
                if m.target.id in toplevels]

    def size(self, surface):
        """The size of the last window geometry the game gave the toplevel
        of `surface`."""
        geometry = self.geometry(self.made(surface).args[0].id)
        return geometry and (geometry.width, geometry.height)


def typed(log, title, keyboard, stroke):
    """`stroke` typed by `keyboard` (a desktop's or a compositor's input,
    into whatever has the focus) once the window titled `title` has the
    keyboard; returns once the game has been given its keys there. A stroke
    the compositor let go by is typed again, one the window took never is:
    most of the game's keys toggle (Pause) or answer a box, and a second
    stroke would undo the first or reach what it opened."""
    log.wait_keyboard(title)
    surface, count, since = log.surface(title), len(stroke.split("+")), [0]

    def press():
        since[0] = len(log.text())
        keyboard.keys(None, stroke)

    def given():
        got = log.keys_given(surface, since[0])
        return got >= count or Not("%d of its %d keys given" % (got, count))
    pressed(press, given, "%s given to '%s'" % (stroke, title), 5, 20)
