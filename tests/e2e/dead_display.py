# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game started where no display answers: one line on stderr that it
needs a graphical session, status 1, never Qt's abort. Platforms that need
no display (offscreen, minimal) still start. A compositor that dies under
the game ends it with status 1 and one line, printed once.
    dead_display.py PATH-TO-BINGO"""
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile

import bingo
import desktop
import wayland_log
from desktop import Not, check, say, until


def dead_display():
    """An X display nobody serves."""
    for n in range(300, 400):
        if not (os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n)):
            return ":%d" % n
    desktop.fail("no free display number in 300-399")


def environment(runtime, settings):
    """The test's environment with nothing of the caller's session in it,
    English, and these NAME=VALUE settings added."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                        "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env["LANG"] = "C.UTF-8"
    env["XDG_RUNTIME_DIR"] = runtime
    # Where Qt makes its own runtime folder when it is given none: in the
    # scratch folder, which goes with the test.
    env["TMPDIR"] = os.path.dirname(runtime)
    for setting in settings.split():
        name, _, value = setting.partition("=")
        env[name] = value
    return env


def test():
    program = os.path.realpath(sys.argv[1])
    scratch = tempfile.mkdtemp()
    started = []
    try:
        dead = dead_display()
        # A Wayland socket nobody listens on, in a runtime folder with no
        # Wayland display in it.
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        stale = os.path.join(runtime, "stale")
        socket.socket(socket.AF_UNIX).bind(stale)

        # what, environment, arguments, what the line must name
        refused = [
            ("nothing set", "", "", "DISPLAY is not set"),
            ("a dead DISPLAY", "DISPLAY=" + dead, "", dead),
            ("a dead DISPLAY, xcb chosen", "DISPLAY=%s QT_QPA_PLATFORM=xcb" % dead, "", dead),
            ("-platform xcb over an offscreen QT_QPA_PLATFORM",
             "DISPLAY=%s QT_QPA_PLATFORM=offscreen" % dead, "-platform xcb", dead),
            ("a dead --display, no DISPLAY", "", "--display " + dead, dead),
            ("a stale Wayland socket", "WAYLAND_DISPLAY=stale", "", "stale"),
            ("a stale Wayland socket at its path, wayland chosen",
             "WAYLAND_DISPLAY=%s QT_QPA_PLATFORM=wayland" % stale, "", stale),
            ("wayland chosen and no XDG_RUNTIME_DIR", "XDG_RUNTIME_DIR=", "--platform wayland",
             "XDG_RUNTIME_DIR"),
            ("xcb;wayland chosen, neither there",
             "DISPLAY=%s WAYLAND_DISPLAY=stale QT_QPA_PLATFORM=xcb;wayland" % dead, "", "stale"),
        ]
        for what, settings, arguments, named in refused:
            say("== %s" % what)
            result = subprocess.run([program, *arguments.split()], cwd=scratch, capture_output=True,
                                    text=True, env=environment(runtime, settings), timeout=desktop.seconds(20))
            err = result.stderr
            # A signal as the shell gives it: Qt's abort is 134.
            status = result.returncode if result.returncode >= 0 else 128 - result.returncode
            check(status == 1, "%s: exit status %d, not 1: %s" % (what, status, err))
            check(not result.stdout, "%s: wrote to stdout: %s" % (what, result.stdout))
            lines = err.splitlines()
            check(len(lines) == 1 and err.endswith("\n"),
                  "%s: %d lines on stderr, not 1: %s" % (what, len(lines), err))
            check(err.startswith("bingo: needs a graphical session"),
                  "%s: stderr does not say a graphical session is needed: %s" % (what, err))
            check(named in err, "%s: stderr does not name %s: %s" % (what, named, err))
            say("   " + err.rstrip())

        def starts(what, ready, settings, arguments=""):
            """Starts the game, waits until ready() holds, then ends it with
            SIGTERM: it must still be running then."""
            for name in os.listdir(scratch):
                if name.endswith(".png"):
                    os.remove(os.path.join(scratch, name))
            with open(os.path.join(scratch, "err"), "w") as err:
                game = subprocess.Popen([program, *arguments.split()], cwd=scratch, stderr=err,
                                        env=environment(runtime, settings))
            started.append(game)

            def shown():
                check(game.poll() is None, "%s: the game ended: %s" % (what, read("err")))
                return ready() or Not("no sign of a window")
            until(what, shown, 20, 0.02)
            game.send_signal(signal.SIGTERM)
            status = desktop.wait_exit(game)
            check(status == 143, "%s: exit status %d, not 143 (ended by SIGTERM)" % (what, status))

        def read(name):
            try:
                with open(os.path.join(scratch, name), "rb") as f:
                    return f.read().decode("utf-8", "replace")
            except FileNotFoundError:
                return ""

        # Qt's offscreen platform says when it makes a top-level window's
        # backing store; the minimal one writes every picture it is given to
        # show, when asked.
        def made():
            return any(line.startswith("qt.qpa.backingstore:") for line in read("err").splitlines())
        logging = "QT_LOGGING_RULES=qt.qpa.backingstore.debug=true"
        picture = os.path.join(scratch, "output0000.png")

        def painted():
            try:
                with open(picture, "rb") as f:
                    return f.read()[-8:-4] == b"IEND"
            except FileNotFoundError:
                return False
        say("== offscreen chosen, no display")
        starts("QT_QPA_PLATFORM=offscreen", made, "QT_QPA_PLATFORM=offscreen " + logging)
        starts("-platform offscreen, a dead DISPLAY", made, "DISPLAY=%s %s" % (dead, logging),
               "-platform offscreen")
        say("== minimal chosen, no display")
        starts("QT_QPA_PLATFORM=minimal", painted, "QT_QPA_PLATFORM=minimal QT_DEBUG_BACKINGSTORE=1")
        with open(picture, "rb") as f:
            size = struct.unpack(">II", f.read(24)[16:24])
        chooser = bingo.Layout().size(bingo.CHOOSER)
        check(size == chooser, "minimal: painted a %dx%d picture, not 'Choose Numbers' at %dx%d"
              % (size + chooser))

        # Qt's Wayland reader and the main thread both find the connection
        # broken; the line each would print is the player's once.
        say("== the compositor dies under the game")
        for attempt in range(5):
            log = os.path.join(scratch, "wayland.log")
            weston = subprocess.Popen(
                ["weston", "--no-config", "--backend=headless-backend.so", "--socket=dying"],
                env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)
            started.append(weston)
            until("weston listening", lambda: weston.poll() is None and os.path.exists(
                os.path.join(runtime, "dying")) or Not("no socket"), 20)
            with open(log, "w") as err:
                game = subprocess.Popen([program], cwd=scratch, stderr=err, env=environment(
                    runtime, "WAYLAND_DISPLAY=dying QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client"))
            started.append(game)
            client = wayland_log.WaylandLog(log)

            def drawn():
                check(game.poll() is None, "the game ended on weston: %s" % read("wayland.log"))
                surface = client.surface(bingo.Facts().texts()[bingo.CHOOSER])
                return surface and re.search(r"wl_surface[@#]%s\.attach\(" % surface,
                                             client.text()) or Not("no picture attached")
            until("'Choose Numbers' drawn on weston", drawn, 20)
            weston.terminate()
            desktop.wait_exit(weston)
            status = desktop.wait_exit(game)
            # libwayland's own log of the protocol is every line in brackets.
            said = [line for line in read("wayland.log").splitlines() if not line.startswith("[")]
            check(status == 1, "weston gone: exit status %d, not 1: %s" % (status, said))
            check(len(said) == 1 and "Wayland" in said[0],
                  "weston gone (try %d): %d lines, not one naming Wayland: %s"
                  % (attempt + 1, len(said), said))
        say("   " + said[0])
    finally:
        for game in started:
            if game.poll() is None:
                game.kill()
                game.wait()
        shutil.rmtree(scratch, ignore_errors=True)


desktop.run(test)
