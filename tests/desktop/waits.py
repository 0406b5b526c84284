# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Waits and failures, the terms every desktop test is written in.

`until(what, check, timeout)` is the only wait. It calls `check` every poll
interval (10 ms unless given) until it returns a true value, which it
returns; past its deadline, in real (monotonic) seconds, it raises
`Timeout` naming what was awaited and what `check` gave last. Every
deadline is the test's figure for a quiet machine times `PACE`, read from
`BINGO_TEST_PACE` (1 unless set; tools/test raises it for the slower
sanitizer build, and a slow machine can raise it further); `seconds(n)`
and `deadline(n)` give the same for a wait that is not an `until`. A check that
wants to say what it saw returns `Not("what was seen")`, which is false.
Every other wait of the desktop (windows, the active window, pixels that
change or settle, events, a process's end) is written with it; `holds` is
the wait for a state that must last.

`fail(message)` raises `Failure`, `skip(reason)` `Skipped`; `run(test)` runs
a test function and exits with its verdict.
"""

import os
import signal
import sys
import time
import traceback

POLL = 0.01


def _pace():
    try:
        pace = float(os.environ.get("BINGO_TEST_PACE") or 1)
    except ValueError:
        pace = 0
    if not pace > 0:
        sys.exit("BINGO_TEST_PACE must be a number above 0, not %r"
                 % os.environ.get("BINGO_TEST_PACE"))
    return pace


PACE = _pace()


def seconds(quiet):
    """The time a wait of `quiet` seconds on a quiet machine is given here."""
    return quiet * PACE


def deadline(quiet):
    """The monotonic time at which a wait of `quiet` seconds runs out."""
    return time.monotonic() + seconds(quiet)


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
    timeout = seconds(timeout)
    end = time.monotonic() + timeout
    while True:
        last = check()
        if last:
            return last
        if time.monotonic() >= end:
            raise Timeout("%s: not within %g s; last seen: %r" % (what, timeout, last))
        time.sleep(interval)


def pressed(press, done, what, patience=3, timeout=12):
    """press() until done() holds: on a loaded machine a compositor can let
    a key or a click go by, and the player, who sees nothing happen, presses
    again after `patience` seconds. A press that toggles (a maximise) wants
    the patience to outlast the slowest answer, or the next press undoes
    it. Returns what done() gave."""
    def tried():
        press()
        try:
            return until(what, done, patience)
        except Timeout:
            return Not(done())
    return until(what, tried, timeout, 0)


def holds(what, check, duration, interval=0.05):
    """Fails unless check() stays true for `duration` seconds; a wait for the
    time to pass in which every poll must find the state still holding. The
    duration is what must be seen, so the pace does not stretch it."""
    end = time.monotonic() + duration

    def still():
        seen = check()
        if not seen:
            fail("%s: %r" % (what, seen))
        return time.monotonic() >= end

    until(what, still, duration + 5, interval)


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
    "FAIL: ..." (a Failure or a Timeout, or any other error with its
    trace), or SKIPPED and "SKIP: why" when the test found it could not
    run."""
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
    except Exception:
        traceback.print_exc()
        print("FAIL: %s" % traceback.format_exc().rstrip().splitlines()[-1],
              file=sys.stderr, flush=True)
        sys.exit(1)
    print("PASS", flush=True)
    sys.exit(0)


def say(text):
    print(text, flush=True)
