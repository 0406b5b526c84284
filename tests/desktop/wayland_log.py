# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game's side of its Wayland connection, as libwayland logs it
(WAYLAND_DEBUG=client, into a file): its toplevels by title, the window
geometry it gave each, and where the pointer entered them. A compositor's
own view of its windows is no part of the Wayland protocol; the client's
log is what says where a window lies."""

import re

from pixels import Rect
from waits import check


class WaylandLog:
    def __init__(self, path):
        self.path = path

    def text(self):
        with open(self.path, errors="replace") as f:
            return f.read()

    def toplevel(self, title):
        """The wl_surface and xdg_surface of the latest toplevel titled
        `title`, or None."""
        surfaces, toplevels, found = {}, {}, None
        for line in self.text().splitlines():
            match = re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)", line)
            if match:
                surfaces[match.group(1)] = (match.group(2), match.group(1))
                continue
            match = re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)", line)
            if match:
                toplevels[match.group(2)] = surfaces.get(match.group(1))
                continue
            match = re.search(r'xdg_toplevel@(\d+)\.set_title\("(.*)"\)', line)
            if match and match.group(2) == title:
                found = toplevels.get(match.group(1))
        return found

    def surface(self, title):
        """The wl_surface of the latest toplevel titled `title`, or None."""
        found = self.toplevel(title)
        return found and found[0]

    def entered(self, surface, since):
        """Where the pointer last entered or moved over `surface`, in its
        own coordinates, after `since` characters of the log."""
        inside, at = False, None
        for line in self.text()[since:].splitlines():
            match = re.search(r"wl_pointer@\d+\.enter\(\d+, wl_surface@(\d+), ([-\d.]+), ([-\d.]+)\)", line)
            if match:
                inside = match.group(1) == surface
                if inside:
                    at = (float(match.group(2)), float(match.group(3)))
                continue
            if re.search(r"wl_pointer@\d+\.leave\(", line):
                inside = False
                continue
            match = re.search(r"wl_pointer@\d+\.motion\(\d+, ([-\d.]+), ([-\d.]+)\)", line)
            if match and inside:
                at = (float(match.group(1)), float(match.group(2)))
        return at

    def geometry(self, xdg_surface):
        """The last window geometry the game gave this xdg_surface, as a Rect
        of its wl_surface."""
        text = self.text()
        text = text[text.rfind("new id xdg_surface@%s," % xdg_surface):]
        sizes = re.findall(r"xdg_surface@%s\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)"
                           % xdg_surface, text)
        return Rect(*(int(v) for v in sizes[-1])) if sizes else None

    def size(self, surface):
        """The size of the last window geometry the game gave the toplevel
        of `surface`."""
        xdg_surfaces = re.findall(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@%s\)"
                                  % surface, self.text())
        check(xdg_surfaces, "no xdg_surface for wl_surface@%s" % surface)
        geometry = self.geometry(xdg_surfaces[-1])
        return geometry and (geometry.width, geometry.height)
