# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Wayland compositors: weston inside a running Desktop and GNOME's shell
headless on a virtual monitor, each with XWayland, a Wayland session's two
displays with a Desktop on its X display; and sway headless, a Wayland
desktop alone.

    with desktop.Desktop() as host, compositors.Weston(host) as weston:
        game = host.launch(["./bingo"], env=weston.session())
"""

import importlib.util
import os
import re
import shutil
import subprocess
import tempfile
import time

from Xlib import XK

import leftovers
from desktop import Desktop
from input_events import CLICK_HOLD
from pixels import Image, Rect
from waits import Not, Timeout, check, fail, seconds, skip, until
from xserver import _read


class Weston:
    """A private Wayland desktop: weston with XWayland, the way a Wayland
    session offers both, inside a running Desktop (`host`). weston runs on
    its X11 backend there: its headless backend has no seat, and XWayland 22
    without a seat dies on the first XTest motion and sends clicks to its
    root, so no real input would reach a client. Started, it has `runtime`
    (its XDG_RUNTIME_DIR), `socket` (its WAYLAND_DISPLAY) and `x`, a
    Desktop on XWayland's display for finding windows and typing there."""

    def __init__(self, host):
        self.host = host
        self.runtime = os.path.join(host.scratch, "runtime")
        # A name of its own, so that a socket left by anything else is never taken.
        self.socket = "bingo-wayland-%d" % os.getpid()
        self.x = None

    def __enter__(self):
        os.mkdir(self.runtime, 0o700)
        log = os.path.join(self.host.scratch, "weston.log")
        # A Wayland client repeats a held key itself, on its own clock: a
        # game on a faster one (desktop.faster) repeats a key held 20 ms,
        # which a loaded machine can hold a typed key for, and Alt+P
        # pressed once pauses and plays again. No key the tests type is
        # held for a minute.
        config = os.path.join(self.host.scratch, "weston.ini")
        with open(config, "w") as f:
            f.write("[keyboard]\nrepeat-delay=60000\n")
        with open(os.path.join(self.host.scratch, "weston.out"), "w") as out:
            weston = subprocess.Popen(
                ["weston", "--config=" + config, "--backend=x11-backend.so", "--width=1024",
                 "--height=768", "--xwayland", "--socket=" + self.socket, "--log=" + log],
                env=dict(os.environ, HOME=self.host.scratch, XDG_RUNTIME_DIR=self.runtime),
                stdout=out, stderr=out)
        # A clean end takes XWayland's lock and socket away with it.
        self.host.own(weston)

        def named():
            check(weston.poll() is None, "weston ended: %s" % _read(log))
            match = re.search(r"xserver listening on display (:\d+)", _read(log))
            return match and match.group(1)
        display = until("weston naming its XWayland display", named, 20)
        leftovers.started(weston, display)
        check(os.path.exists(os.path.join(self.runtime, self.socket)),
              "weston listens on no socket %s" % self.socket)
        # XWayland starts on the first X client, and is ready once weston's
        # window manager has named itself on its root.
        self.x = Desktop.on(display)
        until("weston's window manager on XWayland %s" % display,
              lambda: self.x.property(self.x.root, "_NET_SUPPORTING_WM_CHECK"), 20)
        return self

    def __exit__(self, *_):
        if self.x is not None:
            self.x.stop()

    def session(self):
        """The environment of a program started in this Wayland session, as
        a desktop's launcher gives it: both displays, and no platform
        chosen (unset QT_QPA_PLATFORM too)."""
        return {"XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.socket,
                "DISPLAY": self.x.display_name, "XDG_SESSION_TYPE": "wayland"}


class GnomeShell:
    """GNOME's shell as the Wayland compositor of a session of its own, with
    XWayland, on a virtual monitor of mutter's headless backend. It asks a
    system bus for the accounts and the session it shows, so it gets one of
    its own, and a session bus of its own. Input reaches it as it reaches
    the shell from gnome-remote-desktop: through mutter's own remote-desktop
    API on that session bus, so every key and pointer move goes through the
    compositor's seat, its key bindings and its focus (XTest on XWayland
    would reach only the X clients, never the shell). Started, it has `x`,
    a Desktop on its XWayland display for finding windows, whose keys go
    that way, and `input` for the pointer; it skips the test (desktop.skip)
    when it cannot start here, saying why."""

    WIDTH, HEIGHT = 1280, 1024

    class Input:
        """A remote-desktop session of mutter's: keys by their X names, and
        a pointer moved by steps from the screen's far corner, where it is
        first pushed (the near one is the shell's hot corner)."""

        SESSION = "org.gnome.Mutter.RemoteDesktop.Session"
        BUTTON_LEFT = 0x110

        def __init__(self, address):
            from gi.repository import Gio
            self.bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            self.session = self._call("/org/gnome/Mutter/RemoteDesktop",
                                      "org.gnome.Mutter.RemoteDesktop", "CreateSession")[0]
            self._call(self.session, self.SESSION, "Start")
            self._motion(4 * GnomeShell.WIDTH, 4 * GnomeShell.HEIGHT)
            self.at = (GnomeShell.WIDTH - 1, GnomeShell.HEIGHT - 1)

        def call(self, destination, path, interface, method, signature=None, *args):
            """A method of a service on the shell's session bus; its reply."""
            from gi.repository import GLib
            reply = self.bus.call_sync(destination, path, interface, method,
                                       GLib.Variant(signature, args) if signature else None,
                                       None, 0, 5000, None)
            return reply.unpack() if reply is not None else ()

        def _call(self, path, interface, method, signature=None, *args):
            return self.call("org.gnome.Mutter.RemoteDesktop", path, interface, method,
                             signature, *args)

        def _motion(self, dx, dy):
            self._call(self.session, self.SESSION, "NotifyPointerMotionRelative", "(dd)",
                       float(dx), float(dy))

        def _key(self, name, pressed):
            aliases = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L",
                       "super": "Super_L"}
            keysym = XK.string_to_keysym(aliases.get(name.lower(), name))
            check(keysym, "no key named '%s'" % name)
            self._call(self.session, self.SESSION, "NotifyKeyboardKeysym", "(ub)",
                       keysym, pressed)

        def keys(self, window, *strokes, pace=0.03):
            """As Desktop.keys, to whatever the shell gives the keyboard."""
            check(window is None, "keys for the shell go to no window of their own")
            for stroke in strokes:
                names = stroke.split("+")
                for name in names:
                    self._key(name, True)
                time.sleep(pace / 2)
                for name in reversed(names):
                    self._key(name, False)
                time.sleep(pace / 2)

        def move_to(self, x, y):
            """The pointer to a point of the screen."""
            self._motion(x - self.at[0], y - self.at[1])
            self.at = (x, y)

        def click_root(self, x, y):
            self.move_to(x, y)
            for pressed in (True, False):
                self._call(self.session, self.SESSION, "NotifyPointerButton", "(ib)",
                           self.BUTTON_LEFT, pressed)
                time.sleep(CLICK_HOLD)

        def close(self):
            self.bus.close_sync(None)

    def __init__(self):
        # A desktop with no server of its own: its scratch folder, its buses
        # and the processes it ends.
        self.host = Desktop(manager=None)
        self.runtime = os.path.join(self.host.scratch, "gnome-runtime")
        self.socket = "bingo-gnome-%d" % os.getpid()
        self.x = self.input = None

    def _system_bus(self):
        path = os.path.join(self.host.scratch, "system-bus")
        config = path + ".conf"
        with open(config, "w") as f:
            f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"'
                    ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                    "<busconfig><type>system</type><listen>unix:path=%s</listen>"
                    "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                    "<allow receive_sender=\"*\"/>"
                    "<allow own=\"*\"/></policy></busconfig>\n" % path)
        log = open(path + ".log", "w")
        bus = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork"],
                               stdout=log, stderr=log)
        self.host.own(bus)
        until("the system bus at %s" % path,
              lambda: (check(bus.poll() is None, "dbus-daemon ended: %s" % _read(path + ".log"))
                       or os.path.exists(path)), 5)
        return "unix:path=" + path

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            self.__exit__()
            raise

    def _start(self):
        if shutil.which("gnome-shell") is None:
            fail("gnome-shell is not installed")
        if importlib.util.find_spec("gi") is None:
            fail("Python's GObject bindings are not installed (python3-gi)")
        # An English desktop, as Desktop.start gives one.
        for name in ("LANGUAGE", "LC_MESSAGES", "LANG"):
            os.environ.pop(name, None)
        os.environ["LC_ALL"] = "C.UTF-8"
        # X's socket folder, as a booted system has it from the start (a
        # fresh /tmp may lack it): mutter 48 starts no XWayland without it.
        if not os.path.isdir("/tmp/.X11-unix"):
            os.makedirs("/tmp/.X11-unix", exist_ok=True)
            os.chmod("/tmp/.X11-unix", 0o1777)
        os.mkdir(self.runtime, 0o700)
        home = os.path.join(self.host.scratch, "gnome-home")
        # Settings of the test's own, kept in a file there: no key is
        # repeated (see Weston), the rest as the shell has them by default.
        settings = os.path.join(home, ".config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as f:
            f.write("[org/gnome/desktop/peripherals/keyboard]\ndelay=uint32 60000\n")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_RUNTIME_DIR=self.runtime, GSETTINGS_BACKEND="keyfile",
                   XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE="wayland")
        for name in ("WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY"):
            env.pop(name, None)
        env["DBUS_SYSTEM_BUS_ADDRESS"] = self._system_bus()
        self.bus = env["DBUS_SESSION_BUS_ADDRESS"] = self.host._bus("gnome-session-bus", env)
        log = os.path.join(self.host.scratch, "gnome-shell.log")
        with open(log, "w") as out:
            shell = subprocess.Popen(["gnome-shell", "--headless", "--wayland",
                                      "--virtual-monitor", "%dx%d" % (self.WIDTH, self.HEIGHT),
                                      "--wayland-display=" + self.socket],
                                     env=env, stdout=out, stderr=out)
        self.host.own(shell)

        def xwayland():
            if shell.poll() is not None:
                skip("gnome-shell --headless --wayland ended with status %d: %s"
                     % (shell.returncode, _read(log)[-2000:]))
            for entry in os.listdir("/proc"):
                try:
                    with open("/proc/%s/stat" % entry) as f:
                        parent = int(f.read().rpartition(")")[2].split()[1])
                    if parent != shell.pid:
                        continue
                    with open("/proc/%s/cmdline" % entry, "rb") as f:
                        words = f.read().decode(errors="replace").split("\0")
                except (OSError, ValueError, IndexError):
                    continue
                if os.path.basename(words[0]) == "Xwayland":
                    name = next((w for w in words[1:] if re.fullmatch(r":\d+", w)), None)
                    auth = words.index("-auth") if "-auth" in words else None
                    return name and (name, auth and words[auth + 1])
            return Not("no XWayland of gnome-shell's yet")
        try:
            display, self.auth = until("gnome-shell starting its XWayland", xwayland, 30)
            leftovers.started(shell, display)
        except Timeout:
            skip("gnome-shell --headless --wayland started no XWayland in 30 s: %s"
                 % _read(log)[-2000:])
        # Its XWayland lets in only the holders of the shell's cookie.
        if self.auth:
            os.environ["XAUTHORITY"] = self.auth
        self.x = Desktop.on(display)
        self.x.manager = "gnome-shell"
        until("gnome-shell's window manager on XWayland %s" % display,
              lambda: self.x.property(self.x.root, "_NET_SUPPORTING_WM_CHECK"), 20)
        self.input = self.x.keyboard = self.Input(self.bus)
        # The shell opens its overview once it is up, which a player leaves
        # to play; keys typed before it opened would be lost in it.
        until("gnome-shell's overview at start", self.overview_active, 30)
        self.input.keys(None, "Escape")
        until("gnome-shell's overview closed",
              lambda: self.overview_active() is False or Not("open"), 10)
        # The pointer at rest, as a player's is when a program starts.
        self.input.move_to(self.WIDTH * 3 // 4, self.HEIGHT * 3 // 4)
        return self

    def overview_active(self):
        """True while the shell shows its overview, False while not, as it
        says on its bus; Not(...) before it answers there."""
        from gi.repository import GLib
        try:
            return self.input.call("org.gnome.Shell", "/org/gnome/Shell",
                                   "org.freedesktop.DBus.Properties", "Get", "(ss)",
                                   "org.gnome.Shell", "OverviewActive")[0]
        except GLib.Error as error:
            return Not(error.message)

    def __exit__(self, *_):
        if self.input is not None:
            self.input.close()
            self.input = None
        if self.x is not None:
            self.x.stop()
            self.x = None
        self.host.stop()

    def session(self):
        """The environment of a program the shell starts: both displays."""
        session = {"XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.socket,
                   "DISPLAY": self.x.display_name, "XDG_SESSION_TYPE": "wayland",
                   "XDG_CURRENT_DESKTOP": "GNOME", "DBUS_SESSION_BUS_ADDRESS": self.bus}
        if self.auth:
            session["XAUTHORITY"] = self.auth
        return session


class Sway:
    """sway on its headless backend, a Wayland desktop with no X server at
    all, run as `nobody` (sway refuses root), every file of it in a scratch
    folder of its own that goes with it. Its seat gets a keyboard and a
    pointer of the test's own (wayland_input.VirtualInput), as a player's
    devices; its screen is read by grim (wlr-screencopy), its windows and
    its commands by swaymsg. The key bindings are sway's stock ones that the
    tests press, read from Debian's /etc/sway/config."""

    USER, GROUP = "nobody", "nogroup"
    WIDTH, HEIGHT = 1024, 768
    BINDINGS = ("bindsym $mod+f fullscreen", "bindsym $mod+Shift+space floating toggle",
                "bindsym $mod+Shift+minus move scratchpad", "bindsym $mod+minus scratchpad show")

    def __init__(self):
        self.scratch = tempfile.mkdtemp(prefix="sway-")
        self.runtime = os.path.join(self.scratch, "runtime")
        self.process = None
        self.devices = None

    def __enter__(self):
        import pwd
        from wayland_input import VirtualInput
        for tool in ("sway", "swaymsg", "grim", "setpriv"):
            check(shutil.which(tool), "%s is not installed" % tool)
        with open("/etc/sway/config") as stock:
            config = stock.read()
        for binding in self.BINDINGS:
            check(binding in config, "sway's stock configuration lacks '%s'" % binding)
        user = pwd.getpwnam(self.USER)
        os.mkdir(self.runtime, 0o700)
        path = os.path.join(self.scratch, "config")
        with open(path, "w") as f:
            # No key repeated: see Weston.
            f.write("xwayland disable\noutput HEADLESS-1 mode %dx%d\nset $mod Mod4\n"
                    "input type:keyboard repeat_delay 60000\n%s\n"
                    % (self.WIDTH, self.HEIGHT, "\n".join(self.BINDINGS)))
        for folder, _, files in os.walk(self.scratch):
            for name in [folder] + [os.path.join(folder, f) for f in files]:
                os.chown(name, user.pw_uid, user.pw_gid)
        log = os.path.join(self.scratch, "sway.log")
        env = {"HOME": self.scratch, "XDG_RUNTIME_DIR": self.runtime, "PATH": "/usr/bin:/bin",
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman",
               "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_HEADLESS_OUTPUTS": "1", **leftovers.marks()}
        with open(log, "w") as out:
            os.chown(log, user.pw_uid, user.pw_gid)
            self.process = subprocess.Popen(
                ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid,
                 "--clear-groups", "sway", "--config", path],
                env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=out, cwd=self.scratch)
        leftovers.started(self.process)

        def sockets():
            check(self.process.poll() is None, "sway ended: %s" % _read(log)[-2000:])
            names = os.listdir(self.runtime)
            ipc = [n for n in names if n.startswith("sway-ipc.")]
            shown = [n for n in names if re.fullmatch(r"wayland-\d+", n)]
            return (ipc and shown and (ipc[0], shown[0])) or Not(names)
        ipc, display = until("sway's sockets", sockets, 20)
        self.ipc = os.path.join(self.runtime, ipc)
        self.socket = os.path.join(self.runtime, display)
        until("sway's output", lambda: self.msg("get_outputs"), 10)
        self.devices = VirtualInput(self.runtime, display).__enter__()
        # The pointer at rest in the screen's far corner, off every window.
        self.devices.move(self.WIDTH - 1, self.HEIGHT - 1, self.WIDTH, self.HEIGHT)
        return self

    def __exit__(self, *_):
        if self.devices is not None:
            self.devices.__exit__()
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            leftovers.ended(self.process)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def session(self, runtime):
        """The environment of a program started on this desktop, whose own
        runtime folder is `runtime`: the display named by its full path."""
        return {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": self.socket,
                "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "sway"}

    def msg(self, kind, *command):
        """swaymsg's answer to a query (get_tree...) or a command, as JSON."""
        import json
        result = subprocess.run(["swaymsg", "-s", self.ipc, "-r", "-t", kind] + list(command),
                                capture_output=True, text=True, timeout=seconds(10))
        check(result.returncode == 0 or kind == "command",
              "swaymsg -t %s: %s%s" % (kind, result.stdout, result.stderr))
        return json.loads(result.stdout) if result.stdout.strip() else None

    def windows(self):
        """Every window of sway's, as its tree gives it, with `floating` and
        `put_away` (in sway's scratchpad, not shown) added; in stacking
        order, the topmost last."""
        found = []

        def walk(node, floating, put_away):
            put_away = put_away or node.get("name") == "__i3_scratch"
            if node.get("pid"):
                found.append(dict(node, floating=floating, put_away=put_away))
            for child in node.get("nodes", []):
                walk(child, floating, put_away)
            for child in node.get("floating_nodes", []):
                walk(child, True, put_away)
        walk(self.msg("get_tree"), False, False)
        return found

    def window(self, title):
        """The window titled `title`, or None."""
        return next((w for w in self.windows() if w.get("name") == title), None)

    @staticmethod
    def client(window):
        """The client area of a window of the tree, on the screen."""
        outer, inner = window["rect"], window["window_rect"]
        return Rect(outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"],
                    inner["height"])

    def grab(self, rect):
        """The pixels of `rect` of the screen, as grim reads them."""
        result = subprocess.run(["grim", "-t", "ppm", "-"], capture_output=True, timeout=seconds(10),
                                env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime,
                                         WAYLAND_DISPLAY=self.socket))
        if result.returncode != 0:
            return None
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", result.stdout)
        check(match, "grim gave no picture: %r" % result.stderr)
        width, height = int(match.group(1)), int(match.group(2))
        data = result.stdout[match.end():]
        return Image(width, height, data[:3 * width * height]).crop(rect)

    def keys(self, *strokes):
        """Keys typed to whatever has the focus: nothing is activated."""
        self.devices.keys(*strokes)

    def click(self, x, y):
        self.devices.click(x, y, self.WIDTH, self.HEIGHT)
        self.devices.move(self.WIDTH - 1, self.HEIGHT - 1, self.WIDTH, self.HEIGHT)
