# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""What a desktop test leaves on the machine, and how none of it stays.

Every desktop test runs with BINGO_TEST_SUITE naming a folder of its build's
own under /tmp (tests/CMakeLists.txt). `prepare()`, called by waits.run,
gives the test a scratch folder there as its TMPDIR, marks it and all it
starts with BINGO_TEST_OWNER, and keeps a ledger of the processes and the
displays it starts: what is left on the machine under a name of its own
(an X server's lock file and socket, libfaketime's shared memory) is known
to be the suite's by the process id in that name or file. A guardian
outlives the test: should the test be killed (CTest 3.25 ends a test past
its TIMEOUT with SIGKILL to it and to every descendant it finds by their
parents, so that nothing ends cleanly: X servers and compositors leave their
lock files and sockets, the game libfaketime's memory), it ends what is still
running of the test's and removes what they all left. The guardian is no
descendant of the test's, or CTest would kill it too.

    leftovers.py before        notes what is there before the suite
    leftovers.py after         names (and removes) what the suite left, status 1 if any
    leftovers.py guard LEDGER PID  the guardian of test PID, started by prepare()
"""

import fcntl
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SUITE = "BINGO_TEST_SUITE"
OWNER = "BINGO_TEST_OWNER"
X_LOCK = re.compile(r"\.X(\d+)-lock")
X_SOCKETS = "/tmp/.X11-unix"
# libfaketime keeps its clock in a pair of entries named by the process
# that made them, and removes them only at a clean exit.
FAKETIME = re.compile(r"(?:faketime_shm_|sem\.faketime_sem_)(\d+)")

_ledger = None
_guardian = None


def _suite():
    return os.environ.get(SUITE)


def _ledgers(suite):
    return os.path.join(suite, "ledger")


def marks():
    """The variables that mark a process as this test's, for an environment
    built from nothing."""
    return {name: os.environ[name] for name in (SUITE, OWNER) if name in os.environ}


def prepare():
    """Called once at a test's start: its scratch folder, its marks, its
    ledger and its guardian. Does nothing outside the suite, nor in a test
    that another started (orca.py's, in a process namespace of its own,
    whose ids mean nothing outside it): the first one looks after both."""
    global _ledger, _guardian
    suite = _suite()
    if not suite or _ledger is not None or OWNER in os.environ:
        return
    owner = str(os.getpid())
    os.environ[OWNER] = owner
    scratch = os.path.join(suite, "tmp", "test-" + owner)
    os.makedirs(_ledgers(suite), exist_ok=True)
    # Open to all: sway runs as nobody in a folder made here.
    os.makedirs(scratch, exist_ok=True)
    os.chmod(scratch, 0o755)
    os.environ["TMPDIR"] = tempfile.tempdir = scratch
    _ledger = os.path.join(_ledgers(suite), owner)
    _note("scratch", scratch)
    _note("test", " ".join(sys.argv))
    env = {name: value for name, value in os.environ.items() if name not in (SUITE, OWNER)}
    # Its output goes nowhere: CTest waits for every holder of the test's.
    _guardian = subprocess.Popen([sys.executable, os.path.abspath(__file__), "guard", _ledger,
                                  str(os.getpid())],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, env=env, start_new_session=True)
    # Once it holds the ledger's lock, the check at the suite's end waits for it.
    _guardian.stdout.readline()
    _guardian.wait()


def finish(clean=True):
    """Called at a test's end: the guardian goes, and the scratch folder
    with it when empty (what is still in it is named by the check). After
    an end that may have cut a clean-up short (`clean` false), the guardian
    first sweeps as it does for a killed test."""
    global _guardian
    if _guardian is None:
        return
    try:
        _guardian.stdin.write(b"done" if clean else b"sweep")
        _guardian.stdin.close()
    except OSError:
        pass
    _guardian = None
    try:
        os.rmdir(os.environ["TMPDIR"])
    except OSError:
        pass


def _note(kind, value):
    if _ledger is None:
        return
    with open(_ledger, "a") as f:
        f.write("%s %s\n" % (kind, value))


def started(process, display=None):
    """Notes a process of the test's (a subprocess.Popen) and the X display
    it serves, if any, so that what it leaves can be told from others'."""
    _note("pid", process.pid)
    if display is not None:
        number = int(str(display).lstrip(":"))
        _note("display", "%d %s" % (number, _socket_id(number)))


def _socket_id(number):
    """What tells an X display's socket from a later one of the same
    number: its inode and the time it was made."""
    try:
        status = os.stat(os.path.join(X_SOCKETS, "X%d" % number))
    except OSError:
        return None
    return "%d.%d" % (status.st_ino, status.st_ctime_ns)


def _alive(pid):
    """Whether a process runs: one killed but not yet reaped (a zombie,
    whose parent died too) has ended."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rpartition(")")[2].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def _x_locks():
    """The X servers' lock files in /tmp: {display number: process id}."""
    locks = {}
    for name in os.listdir("/tmp"):
        match = X_LOCK.fullmatch(name)
        if match:
            try:
                with open(os.path.join("/tmp", name)) as f:
                    locks[int(match.group(1))] = int(f.read().strip() or 0)
            except (OSError, ValueError):
                locks[int(match.group(1))] = 0
    return locks


def _remove_display(number):
    for path in ("/tmp/.X%d-lock" % number, os.path.join(X_SOCKETS, "X%d" % number)):
        try:
            os.remove(path)
        except FileNotFoundError:
            pass


def ended(process):
    """Removes what a process of the test's leaves once it has ended
    unclean (killed, or lost its own X server or bus): the lock file and
    socket of an X display it held (a compositor holds its XWayland's), and
    libfaketime's shared memory. Only once the process is reaped and its id
    free, so that nothing of another process's is touched."""
    pid = process.pid if hasattr(process, "pid") else int(process)
    if hasattr(process, "poll") and process.poll() is None:
        return
    if _alive(pid):
        return
    for number, holder in _x_locks().items():
        if holder == pid:
            _remove_display(number)
    for name in _faketime_entries():
        if int(FAKETIME.fullmatch(name).group(1)) == pid:
            try:
                os.remove(os.path.join("/dev/shm", name))
            except FileNotFoundError:
                pass


def _faketime_entries():
    try:
        return [name for name in os.listdir("/dev/shm") if FAKETIME.fullmatch(name)]
    except FileNotFoundError:
        return []


def _marked(name, value=None):
    """The processes whose environment carries `name` (set to `value`)."""
    found = []
    wanted = ("%s=%s" % (name, value)).encode() if value else (name + "=").encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                variables = f.read().split(b"\0")
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        if any(v == wanted if value else v.startswith(wanted) for v in variables):
            found.append((int(entry), command))
    return found


def _end(processes, grace=5):
    """SIGTERM, then SIGKILL to what is still there after `grace` seconds."""
    for pid, _ in processes:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    end = time.monotonic() + grace
    while time.monotonic() < end and any(_alive(pid) for pid, _ in processes):
        time.sleep(0.05)
    for pid, _ in processes:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def _read_ledger(path):
    entries = {"pid": set(), "display": {}, "scratch": [], "test": []}
    with open(path) as f:
        for line in f:
            kind, _, value = line.rstrip("\n").partition(" ")
            if kind == "pid":
                entries[kind].add(int(value))
            elif kind == "display":
                number, _, socket = value.partition(" ")
                entries[kind].setdefault(int(number), set()).add(socket)
            elif kind in entries:
                entries[kind].append(value)
    return entries


def guard(ledger, test):
    """Waits for the test to end; when it dies rather than ends, does its
    clean-up: its processes ended, what they leave removed."""
    # An orphan, which CTest's kill of the test's tree does not reach.
    if os.fork():
        os._exit(0)
    lock = open(ledger, "a")
    fcntl.flock(lock, fcntl.LOCK_EX)
    # Its own signals must not end it with the test (a Ctrl+C, a hang-up).
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, signal.SIG_IGN)
    sys.stdout.write("ready\n")
    sys.stdout.flush()
    if sys.stdin.buffer.read() == b"done":
        return
    owner = os.path.basename(ledger)
    # Orphans now, but still marked with the test's id; the test itself,
    # when it asked for the sweep, is ending on its own.
    for _ in range(3):
        left = [(pid, command) for pid, command in _marked(OWNER, owner) if pid != test]
        if not left:
            break
        _end(left)
    entries = _read_ledger(ledger)
    # Killed together with the test, they may not all have gone yet.
    end = time.monotonic() + 5
    while time.monotonic() < end and any(_alive(pid) for pid in entries["pid"]):
        time.sleep(0.05)
    for pid in entries["pid"]:
        ended(pid)
    # A socket of the test's with no lock file: its server, killed, kept none.
    locks = _x_locks()
    for number, sockets in entries["display"].items():
        if number not in locks and _socket_id(number) in sockets:
            _remove_display(number)
    for folder in entries["scratch"]:
        shutil.rmtree(folder, ignore_errors=True)


def _snapshot_path(suite):
    return os.path.join(suite, "before.json")


def before():
    """Notes what is on the machine before the suite, so that the check
    after it never blames anything that was there already, and starts an
    empty ledger."""
    suite = _suite()
    shutil.rmtree(_ledgers(suite), ignore_errors=True)
    os.makedirs(_ledgers(suite))
    os.makedirs(os.path.join(suite, "tmp"), exist_ok=True)
    snapshot = {"locks": sorted(_x_locks().items()), "sockets": sorted(_x_sockets()),
                "shm": sorted(_faketime_entries()),
                "processes": [pid for pid, _ in _marked(SUITE, suite)],
                "scratch": sorted(os.listdir(os.path.join(suite, "tmp")))}
    with open(_snapshot_path(suite), "w") as f:
        json.dump(snapshot, f)
    print("noted before the suite: %d X lock files, %d X sockets, %d faketime entries"
          % (len(snapshot["locks"]), len(snapshot["sockets"]), len(snapshot["shm"])))
    return 0


def _x_sockets():
    try:
        return [int(name[1:]) for name in os.listdir(X_SOCKETS) if re.fullmatch(r"X\d+", name)]
    except FileNotFoundError:
        return []


def after():
    """Names everything of the suite's left on the machine, and removes it:
    processes marked with the suite, X lock files and sockets of its
    displays whose server is gone, libfaketime's entries of its processes,
    anything in its scratch folders. Status 1 when anything was left."""
    suite = _suite()
    try:
        with open(_snapshot_path(suite)) as f:
            snapshot = json.load(f)
    except FileNotFoundError:
        snapshot = {"locks": [], "sockets": [], "shm": [], "processes": [], "scratch": []}
    pids, displays, tests, of_display, of_scratch = set(), {}, {}, {}, {}
    folder = _ledgers(suite)
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        path = os.path.join(folder, name)
        with open(path) as lock:
            # A guardian still cleaning up after a killed test holds it.
            fcntl.flock(lock, fcntl.LOCK_EX)
        entries = _read_ledger(path)
        pids |= entries["pid"]
        for number, sockets in entries["display"].items():
            displays.setdefault(number, set()).update(sockets)
        test = " ".join(entries["test"])
        tests.update((pid, test) for pid in entries["pid"])
        of_display.update((number, test) for number in entries["display"])
        of_scratch.update((folder, test) for folder in entries["scratch"])
    left = []

    processes = [(pid, command) for pid, command in _marked(SUITE, suite)
                 if pid not in snapshot["processes"]]
    for pid, command in processes:
        left.append("process %d still running: %s" % (pid, command))
    _end(processes)

    locks = _x_locks()
    noted_locks = {tuple(lock) for lock in snapshot["locks"]}
    for number, holder in sorted(locks.items()):
        if holder in pids and not _alive(holder) and (number, holder) not in noted_locks:
            left.append("/tmp/.X%d-lock of process %d, which is gone (of %s)"
                        % (number, holder, tests.get(holder, "?")))
            _remove_display(number)
    for number in sorted(_x_sockets()):
        if (number not in locks and _socket_id(number) in displays.get(number, ())
                and number not in snapshot["sockets"]):
            left.append("%s/X%d with no X server's lock file (of %s)"
                        % (X_SOCKETS, number, of_display[number]))
            _remove_display(number)

    for name in _faketime_entries():
        pid = int(FAKETIME.fullmatch(name).group(1))
        if pid in pids and not _alive(pid) and name not in snapshot["shm"]:
            left.append("/dev/shm/%s of process %d, which is gone (of %s)"
                        % (name, pid, tests.get(pid, "?")))
            os.remove(os.path.join("/dev/shm", name))

    scratch = os.path.join(suite, "tmp")
    for name in sorted(os.listdir(scratch)) if os.path.isdir(scratch) else []:
        if name in snapshot["scratch"]:
            continue
        path = os.path.join(scratch, name)
        inside = []
        for root, folders, files in os.walk(path):
            inside += [os.path.relpath(os.path.join(root, n), path) for n in folders + files]
        left.append("scratch folder %s, holding %s (of %s)"
                    % (path, ", ".join(sorted(inside)[:8]) or "nothing", of_scratch.get(path, "?")))
        shutil.rmtree(path, ignore_errors=True)

    # The suite's own folder goes last: its ledger is needed up to here.
    shutil.rmtree(suite, ignore_errors=True)
    for line in left:
        print("left behind: %s" % line, flush=True)
    if left:
        print("FAIL: %d things of the suite's left behind" % len(left), flush=True)
        return 1
    print("PASS: nothing of the suite's left behind (%d processes and %d displays of its "
          "tests looked after)" % (len(pids), len(displays)), flush=True)
    return 0


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "guard" and len(sys.argv) == 4:
        guard(sys.argv[2], int(sys.argv[3]))
    elif command in ("before", "after") and _suite():
        sys.exit(before() if command == "before" else after())
    else:
        sys.exit("usage: %s before|after|guard LEDGER PID (with %s set)" % (sys.argv[0], SUITE))
