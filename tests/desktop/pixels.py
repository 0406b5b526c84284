# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Pixels as the X server shows them: rectangles (`Rect`), pictures
(`Image`: crops, brightness, white pixels, PNG) and the waits on a window's
picture (`Pixels`, a part of desktop.Desktop)."""

import struct
import time
import zlib

from Xlib import X, error as xerror

from waits import Not, check, fail, holds, until


class Rect:
    """A rectangle in pixels: x, y of its top-left corner, its size, and the
    centre a click aims at."""

    def __init__(self, x, y, width, height, cx=None, cy=None):
        self.x, self.y, self.width, self.height = x, y, width, height
        self.cx = x + width // 2 if cx is None else cx
        self.cy = y + height // 2 if cy is None else cy

    def grown(self, by):
        return Rect(self.x - by, self.y - by, self.width + 2 * by, self.height + 2 * by)

    def union(self, other):
        left, top = min(self.x, other.x), min(self.y, other.y)
        right = max(self.x + self.width, other.x + other.width)
        bottom = max(self.y + self.height, other.y + other.height)
        return Rect(left, top, right - left, bottom - top)

    def contains(self, x, y):
        return self.x <= x < self.x + self.width and self.y <= y < self.y + self.height

    def __repr__(self):
        return "%dx%d+%d+%d" % (self.width, self.height, self.x, self.y)


class Image:
    """Pixels read from the X server, as rows of 8-bit red, green, blue."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def __eq__(self, other):
        return (isinstance(other, Image) and (self.width, self.height, self.rgb)
                == (other.width, other.height, other.rgb))

    def __hash__(self):
        return hash((self.width, self.height, self.rgb))

    def __repr__(self):
        return "<%dx%d picture %08x>" % (self.width, self.height, zlib.crc32(self.rgb))

    def crop(self, rect):
        if (rect.x < 0 or rect.y < 0 or rect.x + rect.width > self.width
                or rect.y + rect.height > self.height):
            fail("%r reaches beyond a %dx%d picture" % (rect, self.width, self.height))
        rows = [self.rgb[3 * ((rect.y + r) * self.width + rect.x):
                         3 * ((rect.y + r) * self.width + rect.x + rect.width)]
                for r in range(rect.height)]
        return Image(rect.width, rect.height, b"".join(rows))

    def black_share(self):
        """The share of its pixels that are black, 0 to 1: a window that
        paints nothing where it is stretched shows black there."""
        data = self.rgb
        black = sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == b"\0\0\0")
        return black / (self.width * self.height)

    def brightness(self, rect=None):
        """Mean brightness, 0 to 1 (Rec. 709 luma of the stored values)."""
        part = self.crop(rect) if rect else self
        n = part.width * part.height
        red, green, blue = (sum(part.rgb[i::3]) for i in range(3))
        return (0.2126 * red + 0.7152 * green + 0.0722 * blue) / (255 * n)

    def white_pixels(self, rect=None, threshold=0.85):
        """How many pixels are white or nearly so."""
        part = self.crop(rect) if rect else self
        limit = threshold * 255
        data = part.rgb
        return sum(1 for i in range(0, len(data), 3)
                   if 0.2126 * data[i] + 0.7152 * data[i + 1] + 0.0722 * data[i + 2] > limit)

    def differing_pixels(self, other):
        if (self.width, self.height) != (other.width, other.height):
            fail("pictures of %dx%d and %dx%d compared"
                 % (self.width, self.height, other.width, other.height))
        return sum(1 for i in range(0, len(self.rgb), 3)
                   if self.rgb[i:i + 3] != other.rgb[i:i + 3])

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def save_png(self, path):
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body)))
        stride = 3 * self.width
        raw = b"".join(b"\0" + self.rgb[r * stride:(r + 1) * stride] for r in range(self.height))
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def read_png_argb(path):
    """An 8-bit RGBA PNG (as Qt writes one) as its size and its pixels, each
    an 0xAARRGGBB number, row by row."""
    with open(path, "rb") as f:
        data = f.read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "%s is no PNG" % path)
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            check((depth, colour, interlace) == (8, 6, 0),
                  "%s: not 8-bit RGBA without interlace" % path)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), 4 * width, [], bytes(4 * width)
    for r in range(height):
        kind, line = raw[r * (stride + 1)], bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    pixels = []
    for line in rows:
        for i in range(0, stride, 4):
            red, green, blue, alpha = line[i:i + 4]
            pixels.append(alpha << 24 | red << 16 | green << 8 | blue)
    return (width, height), pixels


class Pixels:
    """A window's pixels read from the server: the part of a Desktop that
    grabs, saves and waits on pictures."""

    def grab(self, window, rect=None):
        """A window's pixels (all of its client area, or `rect` of it) as
        the server shows them; None when the window cannot be read (gone,
        unmapped)."""
        try:
            if rect is None:
                width, height = self.client_size(window)
                rect = Rect(0, 0, width, height)
            reply = self.window(window).get_image(rect.x, rect.y, rect.width, rect.height,
                                                  X.ZPixmap, 0xffffffff)
        except (xerror.XError, TypeError):
            return None
        data = reply.data
        if len(data) < 4 * rect.width * rect.height:
            return None
        # 32 bits a pixel, blue first, as Xvfb and XWayland keep 24-bit depths.
        rgb = bytearray(3 * rect.width * rect.height)
        rgb[0::3] = data[2::4]
        rgb[1::3] = data[1::4]
        rgb[2::3] = data[0::4]
        return Image(rect.width, rect.height, bytes(rgb))

    def save(self, window, path, rect=None):
        """Writes a window's picture (or part of it) as PNG."""
        image = until("a picture of window %d" % window, lambda: self.grab(window, rect), 5)
        image.save_png(path)
        return image

    def wait_change(self, window, rect, old, timeout, what):
        """Waits until a region differs from the picture `old`; returns the new one."""
        def changed():
            now = self.grab(window, rect)
            return now if now is not None and now != old else Not(now)
        return until("%s: a change of %r" % (what, rect), changed, timeout)

    def wait_still(self, window, rect, timeout, what, settle=0.2):
        """Waits until a region has looked the same for `settle` seconds, so
        a repaint in progress is never taken for the result; returns it."""
        last = {"image": None, "since": 0.0}

        def settled():
            now = self.grab(window, rect)
            if now is None or now != last["image"]:
                last["image"], last["since"] = now, time.monotonic()
                return Not("changing")
            return now if time.monotonic() - last["since"] >= settle else Not("settling")
        return until("%s: %r still" % (what, rect), settled, timeout, 0.02)

    def burst(self, window, count, seconds):
        """Pictures of a window taken as fast as they come, up to `count` of
        them or for `seconds`, to be looked at afterwards: what a fleeting
        state showed."""
        shots, end = [], time.monotonic() + seconds

        def enough():
            shot = self.grab(window)
            if shot is not None:
                shots.append(shot)
            return len(shots) >= count or time.monotonic() >= end
        until("%d pictures of window %d" % (count, window), enough, seconds + 5, 0)
        return shots

    def unchanged(self, window, rect, old, seconds, what):
        """Fails if a region moves away from the picture `old` within `seconds`."""
        holds(what, lambda: self.grab(window, rect) in (None, old) or Not("it changed"), seconds)
