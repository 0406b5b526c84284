# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""One whole game of the real program under strace, in a desktop session like
a login gives (X display, runtime folder, a session bus where dbus-daemon is
installed): it writes no file anywhere, opens no internet socket, talks only
to the X display and the session bus, and starts no other program.
    footprint.py PATH-TO-BINGO"""
import glob
import os
import re
import shutil
import subprocess
import sys

import bingo
import desktop
from desktop import check, fail, say

# The clock-speeding library keeps its clock in shared memory of its own,
# made before the game's code runs.
FAKETIME_OWN = re.compile(r'"/dev/shm/(faketime_shm_[0-9]+|sem\.faketime_sem_[0-9]+|sem\.[A-Za-z0-9]{6})"')
WRITES = re.compile(r'^(open|openat|openat2|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND).*\) += [0-9]+')
CHANGES = re.compile(
    r'^(mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|'
    r'symlinkat|truncate|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat|futimesat|'
    r'mknod|mknodat|setxattr|lsetxattr|removexattr|lremovexattr)\(.*\) += 0$')


def play_one_game(game, d):
    """Random, Play, cells clicked until a box of the outcome, OK, Yes,
    Play with the same card, and END. Returns the outcome's title."""
    game.chooser = d.wait_window(game.chooser_title, 60)
    play = game.deal(30)
    box = game.play_to_end(play, 120)
    d.keys(d.wait_window(box), "Return")
    d.keys(d.wait_window(game.question), "Return")
    chooser = d.wait_window(game.chooser_title)
    d.keys(chooser, "alt+p")
    play = d.wait_window(game.play_title)
    d.keys(play, "alt+e")
    return box


def matching(lines, pattern, unless=None):
    return [l for l in lines if pattern.search(l) and not (unless and unless.search(l))]


def test(game):
    program = game.program
    d = game.d
    scratch = d.scratch
    # A login session has these; without them Qt and libdbus fall back to
    # making /tmp/runtime-$USER and to starting dbus-launch, neither of
    # them the game's doing.
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    bus = None
    if shutil.which("dbus-daemon"):
        bus = d.session_bus().split("=", 1)[1]
    # Earlier runs under a faked clock can leave the font caches out of
    # date, and fontconfig would then rewrite them, as it would for any
    # program.
    subprocess.run(["fc-cache"], check=True)

    # LeakSanitizer cannot work under ptrace; the other suites look for leaks.
    asan = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0:verify_asan_link_order=0"
    trace = os.path.join(scratch, "trace")
    traced_env = [word for name, value in desktop.faster(10).items()
                  for word in ("-E", "%s=%s" % (name, value))]
    with open(os.path.join(scratch, "bingo.log"), "w") as log:
        process = d.launch(["strace", "-ff", "-qq", "-s", "200", "-o", trace, "-e",
                            "trace=%file,%network,%desc,%process,%ipc", *traced_env, program],
                           env={"ASAN_OPTIONS": asan, "QT_QPA_PLATFORM": "xcb"},
                           stdout=log, stderr=log)
    game.process = process
    box = play_one_game(game, d)
    status = d.wait_exit(process, 60)
    if status != 0:
        with open(os.path.join(scratch, "bingo.log")) as f:
            print(f.read(), file=sys.stderr)
        fail("exit status %d" % status)

    files = sorted(glob.glob(trace + ".*"))
    lines = []
    for name in files:
        with open(name, errors="replace") as f:
            lines += f.read().splitlines()
    display = d.display_name.lstrip(":").split(".")[0]
    failures = []

    def report(what, found):
        if found:
            failures.append("%s:\n%s" % (what, "\n".join(found[:20])))
    report("files opened for writing", matching(lines, WRITES, FAKETIME_OWN))
    report("files created, changed or removed", matching(lines, CHANGES, FAKETIME_OWN))
    report("sockets other than local ones",
           matching(lines, re.compile(r'^socket\('), re.compile(r'^socket\(AF_UNIX')))
    report("listening sockets", matching(lines, re.compile(r'^(bind|listen)\(')))
    allowed = [re.escape("/tmp/.X11-unix/X%s" % display)] + ([re.escape(bus)] if bus else [])
    report("connections elsewhere",
           matching(lines, re.compile(r'^(connect|sendto|sendmsg)\(.*sa_family='),
                    re.compile(r'sun_path=@?"(%s)"' % "|".join(allowed))))
    report("other programs started",
           [l for l in lines if l.startswith("execve(")
            and not l.startswith('execve("%s"' % program)])
    report("processes forked",
           matching(lines, re.compile(r'^(fork|vfork)\(|^clone3?\('), re.compile('CLONE_THREAD')))
    # Qt tries the X shared memory extension with a private System V
    # segment: memory, not a file, but it must be gone when the game is.
    segments = [m.group(1) for l in lines
                for m in [re.match(r'^shmget\(IPC_PRIVATE, .*\) += ([0-9]+)$', l)] if m]
    kept = [s for s in segments
            if not any(l.startswith("shmctl(%s, IPC_RMID" % s) for l in lines)]
    report("shared memory left behind", ["segment %s" % s for s in kept])
    report("named shared memory",
           matching(lines, re.compile(r'^shmget\('), re.compile(r'^shmget\(IPC_PRIVATE')))
    check(not failures, "\nFAIL: ".join(failures))

    opened = len(matching(lines, re.compile(r'^(open|openat)\(.*\) += [0-9]+')))
    say("one game (%s), %d threads: %d files opened, all read-only;" % (box, len(files), opened))
    say("shared memory segments, all removed: %d" % len(segments))
    connections = {}
    for l in matching(lines, re.compile(r'^connect\(.*\) += 0$')):
        for target in re.findall(r'sun_path=[^}]*', l):
            connections[target] = connections.get(target, 0) + 1
    say("connections: %s" % ";".join("%d %s" % (n, t) for t, n in sorted(connections.items())))


bingo.run(test)
