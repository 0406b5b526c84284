# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The check at the desktop suite's end (tests/desktop/leftovers.py) against
planted leftovers, in a suite folder of its own: a test that leaves a
process, an X lock file and socket, a socket alone, libfaketime's pair and
a scratch folder has each named and removed, and nothing of another
program's (the same kinds, unmarked) is named or touched; a test killed
with all its descendants, as CTest kills one past its TIMEOUT, has its
guardian clean up after it, so that the check finds nothing.
    leftovers_check.py"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

import leftovers
from desktop import check, say, until

HERE = os.path.dirname(os.path.abspath(leftovers.__file__))

# A planted test: the kinds of leftovers, each of a process of its own
# that is gone; with "hang", it then waits to be killed.
PLANTED = r"""
import os, subprocess, sys, tempfile, time
import leftovers, waits
def dead():
    process = subprocess.Popen(["true"])
    process.wait()
    return process
def test():
    lock, alone = int(sys.argv[1]), int(sys.argv[2])
    print(subprocess.Popen(["sleep", "120"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL).pid, flush=True)
    server = dead()
    leftovers.started(server, ":%d" % lock)
    with open("/tmp/.X%d-lock" % lock, "w") as f:
        f.write("%10d\n" % server.pid)
    open("/tmp/.X11-unix/X%d" % lock, "w").close()
    open("/tmp/.X11-unix/X%d" % alone, "w").close()
    leftovers.started(dead(), ":%d" % alone)
    for name in ("faketime_shm_%d", "sem.faketime_sem_%d"):
        open("/dev/shm/" + name % server.pid, "w").close()
    tempfile.mkdtemp(prefix="desktop-")
    if sys.argv[3] == "hang":
        print("planted", flush=True)
        time.sleep(120)
waits.run(test)
"""


def free_displays(count):
    """Display numbers nobody uses now, claimed by lock files of a process
    that is gone, as another program's stale ones would be: (number, path)."""
    found = []
    gone = subprocess.Popen(["true"])
    gone.wait()
    for number in range(400, 500):
        path = "/tmp/.X%d-lock" % number
        if os.path.exists(os.path.join(leftovers.X_SOCKETS, "X%d" % number)):
            continue
        try:
            descriptor = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(descriptor, b"%10d\n" % gone.pid)
        os.close(descriptor)
        found.append((number, path))
        if len(found) == count:
            return found, gone.pid
    return found, gone.pid


def after(env):
    result = subprocess.run([sys.executable, os.path.join(HERE, "leftovers.py"), "after"],
                            env=env, capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout + result.stderr


def test():
    # Numbers claimed first, so that no server of anyone's takes them while
    # the planted ones stand; the planted test gets two of them back.
    claimed, gone = free_displays(4)
    check(len(claimed) == 4, "no four free X display numbers in 400-499")
    suite = tempfile.mkdtemp(prefix="bingo-leftovers-check-", dir="/tmp")
    env = dict(os.environ, BINGO_TEST_SUITE=suite, PYTHONPATH=HERE)
    for name in ("BINGO_TEST_OWNER", "TMPDIR", "BINGO_TEST_TIMEOUT"):
        env.pop(name, None)
    foreign_shm = "/dev/shm/faketime_shm_%d" % gone
    foreign = None
    try:
        (lock, _), (alone, _), (other, other_lock), (other_alone, _) = claimed
        # The planted test writes over the claim of `lock`.
        for number in (alone, other_alone):
            os.remove("/tmp/.X%d-lock" % number)
        # Another program's: a stale lock, a socket alone, libfaketime's
        # entry, a process of the same command, none of them marked.
        open(os.path.join(leftovers.X_SOCKETS, "X%d" % other_alone), "w").close()
        open(foreign_shm, "w").close()
        foreign = subprocess.Popen(["sleep", "120"])
        subprocess.run([sys.executable, os.path.join(HERE, "leftovers.py"), "before"],
                       env=env, check=True, capture_output=True, timeout=60)

        say("== a test that leaves one of each")
        planted = subprocess.run([sys.executable, "-c", PLANTED, str(lock), str(alone), "end"],
                                 env=env, capture_output=True, text=True, timeout=60)
        check(planted.returncode == 0, "the planted test failed: %s" % planted.stderr)
        pid = int(planted.stdout.split()[0])
        status, report = after(env)
        say(report.rstrip())
        check(status == 1, "the check passed with everything planted left: %s" % report)
        for what in (re.escape("process %d still running: sleep 120" % pid),
                     re.escape("/tmp/.X%d-lock" % lock),
                     re.escape("%s/X%d with no X server's lock file" % (leftovers.X_SOCKETS, alone)),
                     r"/dev/shm/faketime_shm_\d+", r"/dev/shm/sem\.faketime_sem_\d+",
                     r"scratch folder %s/tmp/test-\d+, holding desktop-" % re.escape(suite)):
            check(re.search("left behind: " + what, report),
                  "the check did not name %s: %s" % (what, report))
        for what in ("X%d" % other, "X%d" % other_alone, foreign_shm, "process %d " % foreign.pid):
            check(what not in report, "the check blamed another's %s: %s" % (what, report))
        for path in ("/tmp/.X%d-lock" % lock, "/tmp/.X11-unix/X%d" % alone):
            check(not os.path.exists(path), "the check left %s" % path)
        check(until("the planted process ended", lambda: not leftovers._alive(pid), 10),
              "the planted process still runs")
        for path in (other_lock, foreign_shm):
            check(os.path.exists(path), "the check removed another's %s" % path)
        check(foreign.poll() is None, "the check ended another's process")

        say("== a test killed with its descendants, as CTest ends one past its TIMEOUT")
        descriptor = os.open("/tmp/.X%d-lock" % lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        os.close(descriptor)
        subprocess.run([sys.executable, os.path.join(HERE, "leftovers.py"), "before"],
                       env=env, check=True, capture_output=True, timeout=60)
        killed = subprocess.Popen([sys.executable, "-c", PLANTED, str(lock), str(alone), "hang"],
                                  env=env, stdout=subprocess.PIPE, text=True)
        pid = int(killed.stdout.readline())
        check(killed.stdout.readline().strip() == "planted", "the planted test did not plant")
        for process in (pid, killed.pid):
            os.kill(process, signal.SIGKILL)
        killed.wait()
        status, report = after(env)
        say(report.rstrip())
        check(status == 0, "the guardian of a killed test left things behind: %s" % report)
        for path in ("/tmp/.X%d-lock" % lock, "/tmp/.X11-unix/X%d" % alone):
            check(not os.path.exists(path), "the guardian left %s" % path)
        check(until("the killed test's process ended", lambda: not leftovers._alive(pid), 10),
              "the killed test's process still runs")
    finally:
        if foreign is not None:
            foreign.kill()
            foreign.wait()
        for number, path in claimed:
            for name in (path, os.path.join(leftovers.X_SOCKETS, "X%d" % number)):
                if os.path.exists(name):
                    os.remove(name)
        if os.path.exists(foreign_shm):
            os.remove(foreign_shm)
        shutil.rmtree(suite, ignore_errors=True)


if __name__ == "__main__":
    import waits
    waits.run(test)
