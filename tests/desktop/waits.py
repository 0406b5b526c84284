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
a test function and exits with its verdict, within a time limit of its own
that leaves the test's clean-up time before CTest's TIMEOUT.
"""

import os
import signal
import sys
import time
import traceback

import leftovers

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


def pressed(press, done, what, patience=3, timeout=12, taken=None):
    """press() until done() holds: on a loaded machine a compositor can let
    a key or a click go by, and the player, who sees nothing happen, presses
    again after `patience` seconds. A press that toggles (a maximise) must
    not be made again once its target has taken it, or the second press
    undoes the first: `taken`, called as each press is made, returns a check
    of whether that press has reached its target (a compositor's configure
    for it, say); a press taken is waited on, never repeated. Returns what
    done() gave."""
    def tried():
        reached = taken() if taken else None
        press()
        try:
            return until(what, done, patience)
        except Timeout:
            if reached is not None and reached():
                return until(what + " (the press was taken)", done, timeout)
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


class OutOfTime(BaseException):
    """The test's own time limit ran out. No wait or retry of the test
    takes it for its own (it is no Failure), so it ends the test through
    every clean-up on the way out."""


# What a test is given for its clean-up after its own time limit: ending
# its processes, a few seconds each, and its compositor's.
CLEAN_UP = 20


def _limit():
    """The test's own time limit: CTest's TIMEOUT (BINGO_TEST_TIMEOUT, the
    quiet machine's figure, tests/CMakeLists.txt) less its clean-up, since
    CTest 3.25 ends a test past its TIMEOUT by SIGKILL, leaving it no
    clean-up at all; None when run by hand."""
    try:
        quiet = float(os.environ.get("BINGO_TEST_TIMEOUT") or 0)
    except ValueError:
        quiet = 0
    if quiet <= 0:
        return None
    return seconds(max(quiet - CLEAN_UP, quiet / 2))


def run(test):
    """Runs test() and exits with its verdict: 0 and "PASS", or 1 and
    "FAIL: ..." (a Failure or a Timeout, the test's own time limit, or any
    other error with its trace), or SKIPPED and "SKIP: why" when the test
    found it could not run."""
    leftovers.prepare()
    cut_short = []
    try:
        sys.exit(_verdict(test, cut_short))
    finally:
        # Out of time, a clean-up may have been cut short: the guardian
        # then sweeps what the test started.
        leftovers.finish(clean=not cut_short)


def _verdict(test, cut_short):
    # A SIGTERM and a Ctrl+C end the test through its clean-up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    limit = _limit()
    if limit:
        def out_of_time(*_):
            raise OutOfTime("the test's own time limit of %g s ran out" % limit)
        signal.signal(signal.SIGALRM, out_of_time)
        signal.setitimer(signal.ITIMER_REAL, limit)
    try:
        try:
            test()
        finally:
            signal.setitimer(signal.ITIMER_REAL, 0)
    except OutOfTime as out:
        cut_short.append(out)
        traceback.print_exc()
        print("FAIL: %s" % out, file=sys.stderr, flush=True)
        return 1
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr, flush=True)
        return 1
    except Skipped as reason:
        print("SKIP: %s" % reason, flush=True)
        return SKIPPED
    except Exception:
        traceback.print_exc()
        print("FAIL: %s" % traceback.format_exc().rstrip().splitlines()[-1],
              file=sys.stderr, flush=True)
        return 1
    print("PASS", flush=True)
    return 0


def say(text):
    print(text, flush=True)
