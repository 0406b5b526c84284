# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The X server, the window manager and the processes of a desktop: Xvfb,
one of the managers Debian ships, each with a home of its own, the
programs launched on it, the session buses, and the requests a pager or a
program sends the manager (`Server`, a part of desktop.Desktop); outside
the server, clocks sped up by libfaketime (`faster`) and what the kernel
says of a process (`process_stat`, `wait_exit`)."""

import collections
import glob
import os
import resource
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import X, display as xdisplay, error as xerror, protocol
from Xlib.protocol import display as protocol_display

import leftovers
from waits import POLL, Not, Timeout, check, deadline, fail, pressed, seconds, until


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


def process_stat(pid):
    """What /proc/PID/stat says of a process: its parent, its session and
    the CPU ticks it has had (user and system, its ended threads'
    included). The command's name comes first, in brackets that it may
    hold itself: the fields are counted from the last bracket."""
    with open("/proc/%s/stat" % pid) as f:
        fields = f.read().rpartition(")")[2].split()
    return ProcessStat(int(fields[1]), int(fields[3]), int(fields[11]) + int(fields[12]))


ProcessStat = collections.namedtuple("ProcessStat", "parent session ticks")


def wait_exit(process, timeout=10):
    """Waits for a process (a subprocess.Popen) to end and returns its
    status, a signal as 128 + its number; kills it and fails when it is
    still running after the timeout."""
    try:
        until("process %d ending" % process.pid,
              lambda: process.poll() is not None or Not("still running"), timeout)
    except Timeout:
        # Aborted, so that its core (tell_crash) says where it hung.
        process.send_signal(signal.SIGABRT)
        try:
            process.wait(seconds(30))
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        leftovers.ended(process)
        fail("process %d still running after %gs" % (process.pid, timeout))
    leftovers.ended(process)
    status = process.returncode
    return 128 - status if status < 0 else status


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
        _shortcut_service(home)
        return ["kwin_x11", "--replace"]
    fail("unknown window manager '%s' (one of %s)" % (manager, ", ".join(MANAGERS)))


# kwin has its global shortcuts (Alt+Tab, Meta+PgDown) kept by a daemon it
# asks the session bus to start by this name.
SHORTCUTS = "org.kde.kglobalaccel"


def _shortcut_service(home):
    """Plasma 5's shortcut daemon comes with the bus's file that starts it;
    Plasma 6's (kglobalacceld) has none, as the session starts it, and
    without it kwin_x11 6 answers no shortcut at all: the manager's home,
    where its bus looks first, gets that file."""
    if any(os.path.exists(os.path.join(folder, "dbus-1", "services", SHORTCUTS + ".service"))
           for folder in ("/usr/local/share", "/usr/share")):
        return
    daemons = glob.glob("/usr/lib/*/libexec/kglobalacceld")
    check(daemons, "no shortcut daemon for kwin_x11: neither %s's bus service nor kglobalacceld"
          % SHORTCUTS)
    folder = os.path.join(home, ".local", "share", "dbus-1", "services")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, SHORTCUTS + ".service"), "w") as f:
        f.write("[D-BUS Service]\nName=%s\nExec=%s\n" % (SHORTCUTS, daemons[0]))


def _read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


class Server:
    """Starting and stopping the server and its manager, launching on it,
    its buses and processes, and requests to its manager."""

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
        with open(os.path.join(self.scratch, "xvfb.log"), "w") as log:
            if self._start_xvfb(log):
                return
        with open(os.path.join(self.scratch, "xvfb.log")) as f:
            fail("Xvfb did not start: %s" % f.read())

    def _start_xvfb(self, log):
        """Starts Xvfb on the first display it can take; True once it is
        there and connected."""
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
            end = deadline(5)
            while server.poll() is None and time.monotonic() < end:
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
                leftovers.started(server, named.decode().strip())
                self._own.append((server, signal.SIGTERM))
                self._connect(":" + named.decode().strip())
                return True
            server.kill()
            server.wait()
        return False

    def _connect(self, name):
        self.display_name = name
        # A server can take a connection and not answer it (an XWayland its
        # compositor starts on demand, and is slow to or never does), and
        # the connection then waits for ever: the test fails saying so.
        made = {}

        def connect():
            try:
                made["x"] = xdisplay.Display(name)
            except Exception as error:
                made["error"] = error
        connection = threading.Thread(target=connect, daemon=True)
        connection.start()
        connection.join(seconds(60))
        if connection.is_alive():
            fail("the X server on %s did not answer a connection in %d s" % (name, seconds(60)))
        if "error" in made:
            raise made["error"]
        self.x = made["x"]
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
        # Its runtime folder too, or a manager written with Qt (kwin) makes
        # one of its own in TMPDIR and leaves it there.
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, 0o700, exist_ok=True)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=runtime,
                   DBUS_SESSION_BUS_ADDRESS="disabled:", NO_AT_BRIDGE="1",
                   GSETTINGS_BACKEND="memory")
        if self.manager in SESSION_BUS_MANAGERS:
            # What the bus starts for the manager gets the manager's home.
            env["DBUS_SESSION_BUS_ADDRESS"] = self._bus(
                "manager-bus", dict(env, DBUS_SESSION_BUS_ADDRESS=""))
        with open(os.path.join(self.scratch, "manager.log"), "w") as log:
            self.wm = subprocess.Popen(command, env=env, stdout=log, stderr=log)
        self.own(self.wm)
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
        # In a folder of its own, where a core file is kept should it die
        # by a signal: the desktop reads its stack out as it stops.
        folder = None
        if "cwd" not in popen:
            folder = tempfile.mkdtemp(prefix="launched-", dir=self.scratch)
            popen["cwd"] = folder
            if os.sep in command[0]:
                command = [os.path.abspath(command[0])] + list(command[1:])
        process = subprocess.Popen(command, env=environment, **popen)
        process.core_folder = folder
        if folder:
            try:
                resource.prlimit(process.pid, resource.RLIMIT_CORE,
                                 (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
            except (OSError, ValueError):
                pass  # no core then; nothing else changes
        leftovers.started(process)
        self._launched.append(process)
        return process

    def stop(self):
        for process in self._launched:
            if process.poll() is None:
                process.kill()
            process.wait()
            leftovers.ended(process)
            tell_crash(process)
        self._launched = []
        for watch in list(self._watches.values()):
            watch.stop()
        if self.x is not None:
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        # One at a time, the last started first: a compositor that loses its
        # bus or its X server before it ends leaves its XWayland's lock
        # file and socket behind.
        for process, how in self._own:
            if process.poll() is None:
                process.send_signal(how)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            leftovers.ended(process)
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
        with open(path + ".log", "w") as log:
            bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork",
                                    "--address=" + address], stdout=log, stderr=log, env=env)
        self.own(bus)

        def listening():
            check(bus.poll() is None, "dbus-daemon ended: %s" % _read(path + ".log"))
            return os.path.exists(path) or Not("no socket yet")
        until("the session bus at %s" % path, listening, 5)
        return address

    def own(self, process, how=signal.SIGTERM):
        """Has the desktop end a process of its own (a compositor, a bus)
        with `how` before the server."""
        leftovers.started(process)
        self._own.insert(0, (process, how))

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
            # is pressed again until the window goes, but not before the
            # first has had time to take it away: a second Alt+F9 would take
            # the next window too.
            self.wait_active(window)
            watch = self._watches.get(window) or self.watch(window)
            pressed(lambda: self.keys(None, "alt+F9"), lambda: watch.seen("UnmapNotify"),
                    "fluxbox's Alt+F9 minimising window %d" % window, 3, 15)
        else:
            return False
        return True


CRASHES = (signal.SIGSEGV, signal.SIGABRT, signal.SIGBUS, signal.SIGFPE, signal.SIGILL)


def tell_crash(process):
    """Prints the stack of a launched program that died by a signal, from
    the core file it left (where the kernel writes cores into the dying
    program's folder, and gdb is installed); the core is then removed."""
    folder = getattr(process, "core_folder", None)
    if not folder or process.returncode is None or -process.returncode not in CRASHES:
        return
    cores = sorted(glob.glob(os.path.join(folder, "core*")))
    program = process.args[0] if isinstance(process.args, (list, tuple)) else process.args
    if not cores or not shutil.which("gdb"):
        print("%s died by signal %d; no core file to read its stack from (core_pattern %s)"
              % (program, -process.returncode, _read("/proc/sys/kernel/core_pattern").strip()),
              file=sys.stderr)
        return
    try:
        stack = subprocess.run(["gdb", "-batch", "-nx", "-ex", "thread apply all bt", program,
                                cores[-1]], capture_output=True, text=True, timeout=seconds(120))
        print("%s died by signal %d; its stack:\n%s" % (program, -process.returncode,
                                                        stack.stdout), file=sys.stderr)
    except subprocess.TimeoutExpired:
        print("%s died by signal %d; gdb did not read its core in time"
              % (program, -process.returncode), file=sys.stderr)
    for core in cores:
        os.remove(core)
