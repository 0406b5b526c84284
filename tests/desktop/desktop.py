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

Waiting: `until(what, check, timeout)` is the only wait. It calls `check`
every poll interval (10 ms unless given) until it returns a true value,
which it returns; past its deadline, in real (monotonic) seconds, it raises
`Timeout` naming what was awaited and what `check` gave last. A check that
wants to say what it saw returns `Not("what was seen")`, which is false.
Every other wait here (windows, the active window, pixels that change or
settle, events, a process's end) is written with it.

Failing: `fail(message)` raises `Failure`; `run(test)` runs a test function,
prints "FAIL: ..." for a Failure or Timeout and exits 1, or "PASS" and 0.

What else is here, for the tests and the tools that drive the game:
- `Desktop(manager)`: Xvfb and one of MANAGERS, each with a home of its own;
  `Desktop.on(display)` joins a server someone else started (XWayland).
  `launch(command, env)` starts a program on it; `wait_exit`, `check_gone`;
  `session_bus()` gives it a session bus of its own.
- Windows by title (`find_window`, `wait_window`, `wait_gone`, `stays`,
  `shown_windows`),
  their properties (`client_size`, `position`, `size_hints`,
  `motif_functions`, `net_wm_state`, `window_state`, `active_window`,
  `wm_class`), `wait_active` and `wait_normal`.
- Input: `keys(window, ...)` types once `window` is active, never
  activating it; `click(window, x, y)`, `move(window, x, y)`,
  `click_root(x, y)`, `pointer_away()`, `pointer_rest()`.
- Pixels: `grab(window, rect)` gives an `Image` (signature, brightness,
  white pixels, PNG); `save`, `burst`, `wait_change`, `wait_still`,
  `unchanged`; `holds` for any state that must last.
- Events: `watch(window)` collects its structure events for `Watch.wait`;
  `wait_stretched` and `wait_refused` for a size forced on a window.
- `Weston(desktop)`: weston with XWayland inside a desktop, a Wayland
  session's two displays. `GnomeShell()`: GNOME's shell headless with
  XWayland, keys and pointer given through its own remote-desktop input.
  `Sway()`: sway headless, a Wayland desktop alone.
- Requests to the manager as a pager or a program sends them:
  `request_minimise`, `request_state`, `close` (the manager's Alt+F4),
  `manager_minimise` (its own stock binding).
- Outside the server: `faster(speed)` (libfaketime), `memory(pid)`.
"""

import importlib.util
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from Xlib import X, XK, display as xdisplay, error as xerror, protocol
from Xlib.ext import xtest
from Xlib.protocol import display as protocol_display

POLL = 0.01
# How long a click holds its button, and rests after it, in seconds.
CLICK_HOLD = 0.01


def _own_codes(connect):
    """python-xlib keeps the codes of the server's extensions in tables all
    its connections share, and a second server (XWayland beside Xvfb) with
    other codes breaks the first's: each connection gets tables of its own."""
    def connect_with_own_codes(self, *args, **keys):
        self.extension_major_opcodes = {}
        self.error_classes = xerror.xerror_class.copy()
        self.event_classes = protocol.event.event_class.copy()
        connect(self, *args, **keys)
    return connect_with_own_codes


protocol_display.Display.__init__ = _own_codes(protocol_display.Display.__init__)


class Failure(Exception):
    """A check of the test failed."""


class Timeout(Failure):
    """A wait ran out of time before its state held."""


class Not:
    """A false check result that says what was seen instead."""

    def __init__(self, seen):
        self.seen = seen

    def __bool__(self):
        return False

    def __repr__(self):
        return str(self.seen)


def fail(message):
    raise Failure(message)


def check(condition, message):
    if not condition:
        fail(message)


def until(what, check, timeout=10, interval=POLL):
    """Calls check() until it returns a true value and returns that value.
    Raises Timeout when `timeout` real seconds pass first; the message names
    `what` and the last value check() gave (or what a Not said)."""
    deadline = time.monotonic() + timeout
    while True:
        last = check()
        if last:
            return last
        if time.monotonic() >= deadline:
            raise Timeout("%s: not within %g s; last seen: %r" % (what, timeout, last))
        time.sleep(interval)


def holds(what, check, seconds, interval=0.05):
    """Fails unless check() stays true for `seconds`; a wait for the time to
    pass in which every poll must find the state still holding."""
    end = time.monotonic() + seconds

    def still():
        seen = check()
        if not seen:
            fail("%s: %r" % (what, seen))
        return time.monotonic() >= end

    until(what, still, seconds + 5, interval)


class Skipped(Exception):
    """What the test needs cannot run on this machine, for a reason the
    test has checked and names."""


# The status of a test that could not run; CTest reads it as a skip
# (SKIP_RETURN_CODE).
SKIPPED = 77


def skip(reason):
    raise Skipped(reason)


def run(test):
    """Runs test() and exits with its verdict: 0 and "PASS", or 1 and
    "FAIL: ..." (a Failure, a Timeout or any error, with its trace), or
    SKIPPED and "SKIP: why" when the test found it could not run."""
    # ctest's TIMEOUT and a Ctrl+C end the test through its clean-up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        test()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr, flush=True)
        sys.exit(1)
    except Skipped as reason:
        print("SKIP: %s" % reason, flush=True)
        sys.exit(SKIPPED)
    print("PASS", flush=True)
    sys.exit(0)


def say(text):
    print(text, flush=True)


def faketime_library():
    """The path of libfaketime's preload library, from Debian's package."""
    for folder in sorted(os.listdir("/usr/lib")):
        path = os.path.join("/usr/lib", folder, "faketime", "libfaketime.so.1")
        if os.access(path, os.R_OK):
            return path
    fail("libfaketime.so.1 not found under /usr/lib/*/faketime (install libfaketime)")


def faster(speed):
    """The environment that runs a program with all its clocks, the monotonic
    one included, going `speed` times as fast. File times stay true, or
    fontconfig would take every font cache for out of date and rewrite it."""
    return {"LD_PRELOAD": faketime_library(), "FAKETIME": "+0 x%s" % speed,
            "FAKETIME_DONT_FAKE_MONOTONIC": "0", "NO_FAKE_STAT": "1"}


def memory(pid):
    """A process's memory as the kernel counts it, in kB: the fields of
    /proc/PID/status that start with Vm or Rss, and of smaps_rollup (Pss,
    Private_Dirty...) where the kernel has it."""
    figures = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            name, _, value = line.partition(":")
            if name.startswith(("Vm", "Rss")):
                figures[name] = int(value.split()[0])
    try:
        with open("/proc/%d/smaps_rollup" % pid) as rollup:
            for line in rollup:
                match = re.match(r"^(\w+):\s+(\d+) kB", line)
                if match:
                    figures[match.group(1)] = int(match.group(2))
    except FileNotFoundError:
        pass
    return figures


def wait_exit(process, timeout=10):
    """Waits for a process (a subprocess.Popen) to end and returns its
    status, a signal as 128 + its number; kills it and fails when it is
    still running after the timeout."""
    try:
        until("process %d ending" % process.pid,
              lambda: process.poll() is not None or Not("still running"), timeout)
    except Timeout:
        process.kill()
        process.wait()
        fail("process %d still running after %gs" % (process.pid, timeout))
    status = process.returncode
    return 128 - status if status < 0 else status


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


# The window managers a desktop can run, as Debian ships them: the command,
# and the files its home needs. GNOME's mutter, Xfce's xfwm4, MATE's marco
# and KDE's kwin_x11 are the managers of the desktops people use most.
MANAGERS = ("openbox", "metacity", "icewm", "fluxbox", "fvwm",
            "mutter", "xfwm4", "marco", "kwin_x11")
# Those that keep their settings behind a session bus (xfwm4 asks xfconfd,
# which the bus starts; kwin its global shortcuts, kglobalaccel), started on
# a bus of the desktop's own as a login gives one.
SESSION_BUS_MANAGERS = ("xfwm4", "kwin_x11")


def _manager_command(manager, home):
    if manager == "openbox":
        return ["openbox", "--sm-disable"]
    if manager == "metacity":
        return ["metacity", "--sm-disable", "--no-composite"]
    if manager == "icewm":
        return ["icewm"]
    if manager == "fluxbox":
        # Its stock key bindings, which only its start-up script would copy in.
        os.makedirs(os.path.join(home, ".fluxbox"), exist_ok=True)
        init = os.path.join(home, ".fluxbox", "init")
        with open(init, "w") as f:
            f.write("session.keyFile: /etc/X11/fluxbox/keys\n")
        return ["fluxbox", "-rc", init]
    if manager == "fvwm":
        return ["fvwm"]
    if manager == "mutter":
        return ["mutter", "--x11", "--replace", "--sm-disable"]
    if manager == "xfwm4":
        return ["xfwm4", "--replace", "--compositor=on"]
    if manager == "marco":
        return ["marco", "--replace", "--sm-disable"]
    if manager == "kwin_x11":
        return ["kwin_x11", "--replace"]
    fail("unknown window manager '%s' (one of %s)" % (manager, ", ".join(MANAGERS)))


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
        with open(os.path.join(self.host.scratch, "weston.out"), "w") as out:
            weston = subprocess.Popen(
                ["weston", "--no-config", "--backend=x11-backend.so", "--width=1024",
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
            f.write("xwayland disable\noutput HEADLESS-1 mode %dx%d\nset $mod Mod4\n%s\n"
                    % (self.WIDTH, self.HEIGHT, "\n".join(self.BINDINGS)))
        for folder, _, files in os.walk(self.scratch):
            for name in [folder] + [os.path.join(folder, f) for f in files]:
                os.chown(name, user.pw_uid, user.pw_gid)
        log = os.path.join(self.scratch, "sway.log")
        env = {"HOME": self.scratch, "XDG_RUNTIME_DIR": self.runtime, "PATH": "/usr/bin:/bin",
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman",
               "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_HEADLESS_OUTPUTS": "1"}
        with open(log, "w") as out:
            os.chown(log, user.pw_uid, user.pw_gid)
            self.process = subprocess.Popen(
                ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid,
                 "--clear-groups", "sway", "--config", path],
                env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=out, cwd=self.scratch)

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
                                capture_output=True, text=True, timeout=10)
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
        result = subprocess.run(["grim", "-t", "ppm", "-"], capture_output=True, timeout=10,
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
        os.mkdir(self.runtime, 0o700)
        home = os.path.join(self.host.scratch, "gnome-home")
        os.makedirs(os.path.join(home, ".config"))
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_RUNTIME_DIR=self.runtime, GSETTINGS_BACKEND="memory",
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
        # The shell starts in its overview, which a player leaves to play.
        self.input.keys(None, "Escape")
        until("gnome-shell's overview closed", lambda: not self.overview_active(), 10)
        # The pointer at rest, as a player's is when a program starts.
        self.input.move_to(self.WIDTH * 3 // 4, self.HEIGHT * 3 // 4)
        return self

    def overview_active(self):
        """True while the shell shows its overview, as it says on its bus."""
        return self.input.call("org.gnome.Shell", "/org/gnome/Shell",
                               "org.freedesktop.DBus.Properties", "Get", "(ss)",
                               "org.gnome.Shell", "OverviewActive")[0]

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


def _read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


class Desktop:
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

    # -- starting and stopping

    def __enter__(self):
        if self.x is None:
            self.start()
        return self

    def __exit__(self, *_):
        self.stop()

    def start(self):
        self._start_server()
        # An English desktop whatever the caller's language: the tests know
        # the game's windows by their English titles. A test of another
        # language says so where it starts the game.
        for name in ("LANGUAGE", "LC_MESSAGES", "LANG"):
            os.environ.pop(name, None)
        os.environ["LC_ALL"] = "C.UTF-8"
        os.environ["DISPLAY"] = self.display_name
        if self.manager is not None:
            self._start_manager()
        return self

    def _start_server(self):
        # Xvfb's lock file settles which of the tests started side by side
        # gets a display; the loser exits, and the winner names its display
        # once it takes connections, so a test never talks to another
        # test's server.
        log = open(os.path.join(self.scratch, "xvfb.log"), "w")
        for n in range(101, 200):
            if os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
                continue
            reader, writer = os.pipe()
            server = subprocess.Popen(
                ["Xvfb", ":%d" % n, "-displayfd", str(writer), "-screen", "0", self.screen_size,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(writer,), stdout=log, stderr=log)
            os.close(writer)
            named = b""
            deadline = time.monotonic() + 5
            while server.poll() is None and time.monotonic() < deadline:
                ready, _, _ = select.select([reader], [], [], POLL)
                if ready:
                    chunk = os.read(reader, 64)
                    if not chunk:
                        break
                    named += chunk
                    if named.endswith(b"\n"):
                        break
            os.close(reader)
            if named.strip():
                self._own.append((server, signal.SIGTERM))
                self._connect(":" + named.decode().strip())
                return
            server.kill()
            server.wait()
        log.close()
        with open(os.path.join(self.scratch, "xvfb.log")) as f:
            fail("Xvfb did not start: %s" % f.read())

    def _connect(self, name):
        self.display_name = name
        self.x = xdisplay.Display(name)
        self.root = self.x.screen().root
        # A window can go between a look and a request that needs no reply:
        # that is no error of the test's.
        self.x.set_error_handler(lambda *_: None)
        if not self.x.has_extension("XTEST"):
            fail("the X server on %s has no XTEST" % name)
        self._atoms = {}

    def _start_manager(self):
        home = os.path.join(self.scratch, "home")
        os.makedirs(os.path.join(home, ".config"), exist_ok=True)
        command = _manager_command(self.manager, home)
        if shutil.which(command[0]) is None:
            fail("%s is not installed" % self.manager)
        # A home of its own, so nothing of the user's desktop leaks in, and
        # no session bus to start services on.
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   DBUS_SESSION_BUS_ADDRESS="disabled:", NO_AT_BRIDGE="1",
                   GSETTINGS_BACKEND="memory")
        if self.manager in SESSION_BUS_MANAGERS:
            # What the bus starts for the manager gets the manager's home.
            env["DBUS_SESSION_BUS_ADDRESS"] = self._bus(
                "manager-bus", dict(env, DBUS_SESSION_BUS_ADDRESS=""))
        log = open(os.path.join(self.scratch, "manager.log"), "w")
        self.wm = subprocess.Popen(command, env=env, stdout=log, stderr=log)
        self._own.insert(0, (self.wm, signal.SIGTERM))
        until("%s naming itself on the root window" % self.manager,
              lambda: self.property(self.root, "_NET_SUPPORTING_WM_CHECK"))
        # The first synthetic key on a new server moves the core keyboard
        # over to the XTEST device, and the manager reloads its key bindings
        # on the mapping change that comes of it: a key pressed meanwhile
        # escapes them (Alt+F4 reached the game, not openbox). One key now,
        # before the probe window the manager takes in after it, has that
        # done before any test types.
        self.keys(None, "shift")
        # A manager names itself before it reads events, and a window mapped
        # in between is never managed: the desktop is ready once a probe
        # window has been taken in by it (given WM_STATE and shown).
        for _ in range(10):
            probe = self.root.create_window(0, 0, 16, 16, 0, X.CopyFromParent)
            probe.set_wm_name("desktop-probe")
            probe.map()
            self.x.sync()
            try:
                until("the probe window managed",
                      lambda: self.window_state(probe.id) == ("Normal", True), 1)
                probe.destroy()
                self.x.sync()
                self.wait_gone("desktop-probe", 5)
                self._wait_panel()
                return
            except Timeout:
                probe.destroy()
                self.x.sync()
        with open(os.path.join(self.scratch, "manager.log")) as f:
            fail("%s does not manage windows on %s: %s" % (self.manager, self.display_name, f.read()))

    # fvwm's stock start-up brings up its RightPanel, which swallows a pager,
    # an icon manager and a clock. fvwm manages each of them on its own first,
    # at the top left, and with its focus following the pointer one of them
    # takes the focus there, then leaves with it when it is swallowed: on a
    # loaded machine that came after the game's window had the focus, and
    # nothing was active. A player's desktop has its panel up before a game.
    PANELS = {"fvwm": ("RightPanel", {"FvwmPager", "FvwmIconMan", "FvwmScript"})}

    def _wait_panel(self):
        if self.manager not in self.PANELS:
            return
        title, swallowed = self.PANELS[self.manager]

        def inside():
            panel = self.find_window(title)
            if panel is None:
                return Not("no %s" % title)
            found, todo = set(), [panel]
            while todo:
                try:
                    children = self.window(todo.pop()).query_tree().children
                except xerror.XError:
                    continue
                for child in children:
                    todo.append(child.id)
                    try:
                        kind = child.get_wm_class()
                    except xerror.XError:
                        kind = None
                    if kind:
                        found.add(kind[1])
            return found >= swallowed or Not("%s holds %s" % (title, sorted(found)))
        until("%s's %s with %s inside" % (self.manager, title, ", ".join(sorted(swallowed))),
              inside, 10)

    def launch(self, command, env=None, unset=(), **popen):
        """Starts a program on this desktop (a list of words), its
        environment that of the test with this desktop's DISPLAY, `env`
        added and the names in `unset` taken out; returns its
        subprocess.Popen. It is killed when the desktop stops, should the
        test end before it does. Several desktops may run in one process."""
        environment = dict(os.environ, DISPLAY=self.display_name)
        for name in unset:
            environment.pop(name, None)
        environment.update(env or {})
        process = subprocess.Popen(command, env=environment, **popen)
        self._launched.append(process)
        return process

    def stop(self):
        for process in self._launched:
            if process.poll() is None:
                process.kill()
            process.wait()
        self._launched = []
        for watch in list(self._watches.values()):
            watch.stop()
        if self.x is not None:
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        for process, how in self._own:
            if process.poll() is None:
                process.send_signal(how)
        for process, _ in self._own:
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._own = []
        shutil.rmtree(self.scratch, ignore_errors=True)

    def session_bus(self):
        """Starts a session bus of this desktop's own, as a login gives one
        (dbus-daemon), and names it in DBUS_SESSION_BUS_ADDRESS for this test
        and what it launches from here on; returns its address. What the bus
        starts on demand (the accessibility bus) sees this desktop's
        display. It is ended with the desktop."""
        address = self._bus("bus")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        return address

    def _bus(self, name, env=None):
        """A session bus at `name` in the scratch folder, what it starts
        getting `env` (this test's environment when None); its address."""
        path = os.path.join(self.scratch, name)
        address = "unix:path=" + path
        if shutil.which("dbus-daemon") is None:
            fail("dbus-daemon is not installed")
        log = open(path + ".log", "w")
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--address=" + address],
                               stdout=log, stderr=log, env=env)
        self.own(bus)

        def listening():
            check(bus.poll() is None, "dbus-daemon ended: %s" % _read(path + ".log"))
            return os.path.exists(path) or Not("no socket yet")
        until("the session bus at %s" % path, listening, 5)
        return address

    def own(self, process, how=signal.SIGTERM):
        """Has the desktop end a process of its own (a compositor, a bus)
        with `how` before the server."""
        self._own.insert(0, (process, how))

    # -- processes

    # A launched process ends as any other does.
    wait_exit = staticmethod(wait_exit)

    def check_gone(self, process, program):
        """Fails unless the process has ended and no process of this program
        is left on this desktop, nor any window of it."""
        check(process.poll() is not None, "process %d still running" % process.pid)
        program = os.path.realpath(program)
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                if os.path.realpath("/proc/%s/exe" % entry) != program:
                    continue
                with open("/proc/%s/environ" % entry, "rb") as f:
                    variables = f.read().split(b"\0")
            except OSError:
                continue
            check(("DISPLAY=" + self.display_name).encode() not in variables,
                  "process %s of %s still running on %s" % (entry, program, self.display_name))
        left = [w for w in self._all_windows() if self._pid_of(w) == process.pid]
        check(not left, "windows of process %d remain: %s" % (process.pid, left))

    def _pid_of(self, window):
        value = self.property(window, "_NET_WM_PID")
        return value[0] if value else None

    # -- atoms, properties, windows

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

    # -- input, as XTest events a player's devices would give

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

    # -- pixels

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

    # -- events and requests to the manager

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

    def _client_message(self, window, kind, data):
        message = protocol.event.ClientMessage(window=self.window(window),
                                               client_type=self.atom(kind), data=(32, data))
        self.root.send_event(message,
                             event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.sync()

    def request_minimise(self, window):
        """A program's request to minimise a window: the ICCCM
        WM_CHANGE_STATE to IconicState, sent to the root."""
        self._client_message(window, "WM_CHANGE_STATE", [3, 0, 0, 0, 0])

    def request_state(self, window, add, *names):
        """Asks the manager to add (or remove) states of a window, as a
        pager or a task bar does: an EWMH _NET_WM_STATE client message.
        The last field says it comes from a normal application."""
        atoms = [self.atom(n) for n in names] + [0, 0]
        self._client_message(window, "_NET_WM_STATE", [1 if add else 0, atoms[0], atoms[1], 1, 0])

    def close(self, window):
        """Asks the manager to close a window as a user does with Alt+F4:
        openbox's stock key binding sends it WM_DELETE_WINDOW. The key is
        pressed once the window is active, as openbox acts on that one."""
        with open("/etc/xdg/openbox/rc.xml") as rc:
            check('<keybind key="A-F4">' in rc.read(),
                  "openbox's configuration has no Alt+F4 binding to close a window")
        self.keys(window, "alt+F4")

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

    def manager_minimise(self, window):
        """Minimises an active window as a player does, with the manager's
        own stock binding: openbox's window menu (Alt+Space) and its
        "Iconify" (N), fvwm's title-bar button 6 (the third from the right),
        fluxbox's Alt+F9, kwin's Meta+PgDown. Returns False under a manager
        that offers no minimise for a window without one (icewm, metacity,
        xfwm4, whose Alt+F9 leaves it alone)."""
        if self.manager == "openbox":
            self.keys(window, "alt+space")
            until("openbox's window menu open", self.menu_open, 5)
            self.keys(None, "n")
        elif self.manager == "fvwm":
            self.wait_active(window)
            left, right, top, bottom = self.property(window, "_NET_FRAME_EXTENTS")
            x, y = self.position(window)
            width, _ = self.client_size(window)
            # Square buttons as tall as the title, from the right-hand end.
            title = top - bottom
            self.click_root(x + width - 5 * title // 2, y - title // 2)
        elif self.manager == "kwin_x11":
            self.keys(window, "super+Next")
        elif self.manager == "fluxbox":
            # On a loaded machine fluxbox can let a key press go by; the key
            # is pressed again until the window goes.
            self.wait_active(window)
            watch = self._watches.get(window) or self.watch(window)

            def gone():
                self.keys(None, "alt+F9")
                try:
                    until("fluxbox's Alt+F9", lambda: watch.seen("UnmapNotify"), 1)
                    return True
                except Timeout:
                    return Not("no UnmapNotify")
            until("fluxbox's Alt+F9 minimising window %d" % window, gone, 10)
        else:
            return False
        return True
