# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A keyboard and a pointer for a Wayland compositor that has no devices of
its own (sway headless): one client that keeps a virtual keyboard and a
virtual pointer on the compositor's seat for as long as it is connected, as
a player's devices stay plugged in. The compositor handles their keys and
clicks exactly as a real device's: its own bindings first, then the window
with the focus. It speaks the Wayland wire protocol itself, so it needs
nothing but Python and libxkbcommon (for the keymap).

    with VirtualInput(runtime, socket) as devices:
        devices.keys("alt+r")
        devices.click(400, 300)
"""

import array
import ctypes
import os
import socket
import struct
import time

from waits import deadline

# evdev codes, as a Wayland keyboard sends them.
KEYS = {"esc": 1, "escape": 1, "tab": 15, "return": 28, "enter": 28, "ctrl": 29, "shift": 42,
        "alt": 56, "space": 57, "super": 125, "f": 33, "m": 50, "n": 49, "p": 25, "r": 19,
        "e": 18, "y": 21, "h": 35, "minus": 12}
# The modifier each of those keys holds, as the default keymap's mask bits.
MODIFIERS = {"shift": 1, "ctrl": 4, "alt": 8, "super": 64}
BUTTON_LEFT = 0x110


def _keymap():
    """The text of the default keymap (evdev rules, a US layout)."""
    xkb = ctypes.CDLL("libxkbcommon.so.0")
    xkb.xkb_context_new.restype = ctypes.c_void_p
    xkb.xkb_keymap_new_from_names.restype = ctypes.c_void_p
    xkb.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int]
    xkb.xkb_keymap_get_as_string.restype = ctypes.c_void_p
    xkb.xkb_keymap_get_as_string.argtypes = [ctypes.c_void_p, ctypes.c_int]
    context = xkb.xkb_context_new(0)
    keymap = xkb.xkb_keymap_new_from_names(context, None, 0)
    if not keymap:
        raise RuntimeError("libxkbcommon made no default keymap")
    text = ctypes.string_at(xkb.xkb_keymap_get_as_string(keymap, 1))
    return text + b"\0"


class VirtualInput:
    def __init__(self, runtime, display):
        self.path = os.path.join(runtime, display)
        self.next_id = 1
        self.globals = {}
        self.done = set()

    # -- the wire

    def _new(self):
        self.next_id += 1
        return self.next_id

    def _send(self, obj, opcode, body=b"", fds=()):
        header = struct.pack("=II", obj, ((8 + len(body)) << 16) | opcode)
        if fds:
            self.sock.sendmsg([header + body],
                              [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))])
        else:
            self.sock.sendall(header + body)

    @staticmethod
    def _string(text):
        data = text.encode() + b"\0"
        return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)

    def _roundtrip(self):
        callback = self._new()
        self._send(1, 0, struct.pack("=I", callback))  # wl_display.sync
        buffer = b""
        end = deadline(10)
        while callback not in self.done:
            if time.monotonic() > end:
                raise RuntimeError("the compositor did not answer")
            buffer += self.sock.recv(65536)
            while len(buffer) >= 8:
                obj, word = struct.unpack_from("=II", buffer)
                size, opcode = word >> 16, word & 0xffff
                if len(buffer) < size:
                    break
                body, buffer = buffer[8:size], buffer[size:]
                self._event(obj, opcode, body)

    def _event(self, obj, opcode, body):
        if obj == 1 and opcode == 0:  # wl_display.error
            _, code, length = struct.unpack_from("=III", body)
            raise RuntimeError("Wayland error %d: %s" % (code, body[12:12 + length - 1].decode()))
        if obj == self.registry and opcode == 0:  # wl_registry.global
            name, length = struct.unpack_from("=II", body)
            interface = body[8:8 + length - 1].decode()
            version = struct.unpack_from("=I", body, 8 + length + (-length % 4))[0]
            self.globals[interface] = (name, version)
        elif opcode == 0 and obj not in (1, self.registry):
            self.done.add(obj)  # a wl_callback's done (other objects' events are not needed)

    def _bind(self, interface, version):
        if interface not in self.globals:
            raise RuntimeError("the compositor offers no %s" % interface)
        name, offered = self.globals[interface]
        new = self._new()
        self._send(self.registry, 0, struct.pack("=I", name) + self._string(interface)
                   + struct.pack("=II", min(version, offered), new))
        return new

    # -- the devices

    def offered(self):
        """Connects, and returns the names of the globals the compositor
        offers."""
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(self.path)
        self.registry = self._new()
        self._send(1, 1, struct.pack("=I", self.registry))  # wl_display.get_registry
        self._roundtrip()
        return set(self.globals)

    def __enter__(self):
        self.offered()
        seat = self._bind("wl_seat", 1)
        keyboards = self._bind("zwp_virtual_keyboard_manager_v1", 1)
        pointers = self._bind("zwlr_virtual_pointer_manager_v1", 1)
        self.keyboard, self.pointer = self._new(), self._new()
        self._send(keyboards, 0, struct.pack("=II", seat, self.keyboard))
        self._send(pointers, 0, struct.pack("=II", seat, self.pointer))
        keymap = _keymap()
        fd = os.memfd_create("keymap")
        os.write(fd, keymap)
        self._send(self.keyboard, 0, struct.pack("=II", 1, len(keymap)), [fd])  # xkb v1
        os.close(fd)
        self._roundtrip()
        self.start = time.monotonic()
        return self

    def __exit__(self, *_):
        self.sock.close()

    def _time(self):
        return int((time.monotonic() - self.start) * 1000) & 0xffffffff

    def keys(self, *strokes, pace=0.03):
        """Key strokes ("alt+r", "super+f", "Return"), each held a moment."""
        # A virtual keyboard's keys change no modifier by themselves: it
        # says which it holds, as a real keyboard's state would.
        for stroke in strokes:
            names = [k.lower() for k in stroke.split("+")]
            held = 0
            for name in names:
                self._send(self.keyboard, 1, struct.pack("=III", self._time(), KEYS[name], 1))
                if name in MODIFIERS:
                    held |= MODIFIERS[name]
                    self._send(self.keyboard, 2, struct.pack("=IIII", held, 0, 0, 0))
            self._roundtrip()
            time.sleep(pace / 2)
            for name in reversed(names):
                self._send(self.keyboard, 1, struct.pack("=III", self._time(), KEYS[name], 0))
                if name in MODIFIERS:
                    held &= ~MODIFIERS[name]
                    self._send(self.keyboard, 2, struct.pack("=IIII", held, 0, 0, 0))
            self._roundtrip()
            time.sleep(pace / 2)

    def move(self, x, y, width, height):
        """The pointer to (x, y) of a layout `width` by `height` pixels."""
        self._send(self.pointer, 1, struct.pack("=IIIII", self._time(), x, y, width, height))
        self._send(self.pointer, 4)  # frame
        self._roundtrip()

    def click(self, x, y, width, height, hold=0.05):
        self.move(x, y, width, height)
        time.sleep(hold)
        for state in (1, 0):
            self._send(self.pointer, 2, struct.pack("=III", self._time(), BUTTON_LEFT, state))
            self._send(self.pointer, 4)
            self._roundtrip()
            time.sleep(hold)
