# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Whether the game can be tried on native Wayland under KDE's kwin_wayland,
on its virtual backend (no screen, no input devices), as it is under sway.
Two things are needed and checked: kwin_wayland must start here, and it must
offer a program of the test's a keyboard and a pointer to drive the game
with (a virtual keyboard and pointer, as sway does; KWin keeps its own fake
input for the programs it trusts by their installed desktop files). The
test skips saying which is missing; with both there, it fails, for the game
has not been tried there yet.
    wayland_kwin.py"""
import errno
import os
import re
import shutil
import subprocess
import tempfile

import desktop
import leftovers
from desktop import Not, until
from xserver import _read
from wayland_input import VirtualInput

INPUT = {"zwp_virtual_keyboard_manager_v1", "zwlr_virtual_pointer_manager_v1"}


def capabilities(path):
    """Whether a program carries file capabilities, in words."""
    try:
        value = os.getxattr(path, "security.capability")
    except OSError:
        return "none"
    return "set (%d bytes of security.capability)" % len(value)


def test():
    program = shutil.which("kwin_wayland")
    desktop.check(program, "kwin_wayland is not installed (Debian's kwin-wayland)")
    scratch = tempfile.mkdtemp(prefix="kwin-")
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    processes = []
    try:
        env = {"HOME": scratch, "XDG_RUNTIME_DIR": runtime, "PATH": "/usr/bin:/bin",
               "XDG_CONFIG_HOME": os.path.join(scratch, "config"), **leftovers.marks()}
        bus = os.path.join(scratch, "bus")
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork",
                                   "--address=unix:path=" + bus],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        processes.append(daemon)
        leftovers.started(daemon)
        until("the session bus", lambda: os.path.exists(bus) or Not("no socket"), 5)
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
        log = os.path.join(scratch, "kwin.log")
        try:
            with open(log, "w") as out:
                kwin = subprocess.Popen(
                    [program, "--virtual", "--socket", "bingo-kwin", "--width", "1024",
                     "--height", "768", "--no-lockscreen", "--no-global-shortcuts"],
                    env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=out)
        except PermissionError as refused:
            if refused.errno != errno.EPERM:
                raise
            with open("/proc/self/status") as status:
                bounding = re.search(r"CapBnd:\s*(\w+)", status.read()).group(1)
            desktop.skip("%s cannot be started here: the kernel refuses to run it (%s), as its "
                         "file capabilities are %s and this process's capability bounding set "
                         "(%s) lacks one of them" % (program, refused.strerror,
                                                     capabilities(program), bounding))
        processes.append(kwin)
        leftovers.started(kwin)

        def listening():
            if kwin.poll() is not None:
                desktop.skip("kwin_wayland --virtual ended at start with status %d: %s"
                             % (kwin.returncode, _read(log)[-1500:]))
            return os.path.exists(os.path.join(runtime, "bingo-kwin")) or Not("no socket")
        until("kwin_wayland's socket", listening, 30)
        offered = VirtualInput(runtime, "bingo-kwin").offered()
        missing = sorted(INPUT - offered)
        if missing:
            desktop.skip("kwin_wayland starts here, but offers no keyboard or pointer a test can "
                         "drive the game with: it lacks %s, and its own fake input "
                         "(org_kde_kwin_fake_input%s) is given only to programs it trusts "
                         "by their installed desktop files"
                         % (", ".join(missing),
                            ", offered" if "org_kde_kwin_fake_input" in offered else
                            ", not offered to this test"))
        desktop.fail("kwin_wayland offers %s; this test has no checks of the game there yet"
                     % ", ".join(sorted(INPUT)))
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            leftovers.ended(process)
        shutil.rmtree(scratch, ignore_errors=True)


desktop.run(test)
