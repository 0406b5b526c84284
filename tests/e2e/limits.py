# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The game under the limits a shell sets: it plays (Random, Play, a call
shown), or it says in one line why it cannot and ends with status 1; it
never hangs and never ends otherwise.
- Its address space (ulimit -v) too tight for Qt to start the threads it
  wants: first with no thread startable at all (each thread's stack as
  large as the limit), which it must refuse; then under the limits where it
  hung at its first paint, waiting for a thread of Qt's pool that could not
  start.
- Its open files (ulimit -n): GLib aborted (SIGTRAP) where it could not
  open a thread's pipe. A hard limit too low is refused; a soft one the
  game raises, and plays.
    limits.py PATH-TO-BINGO"""
import os
import resource

import bingo
import desktop
from desktop import Not, check, say, skip, until

MB = 1 << 20
# A thread's stack is the stack limit's size: at a gigabyte no thread fits
# beside the game under a gigabyte's limit, which the game itself fits in.
NO_THREAD = {"address space": 1024 * MB, "stack": 1024 * MB}
# ulimit -v in kilobytes; at each the game hung, at the first in 2 tries
# of 2, at the second in 1 of 2.
HUNG_UNDER = (150 * 1000, 250 * 1000)
# Each is tried this often: whether a thread fits can change from try to try.
TRIES = 3


class Refused(Exception):
    """The game ended under the limit: its line, checked."""


KINDS = {"address space": resource.RLIMIT_AS, "stack": resource.RLIMIT_STACK,
         "open files": resource.RLIMIT_NOFILE}


def limited(limits):
    """What the child does before it runs the game: the limits applied, each
    a (soft, hard) pair or one number for both."""
    def apply():
        for kind, limit in limits.items():
            resource.setrlimit(KINDS[kind], limit if isinstance(limit, tuple) else (limit, limit))
    return apply


def attempt(game, limits, what, why="thread"):
    """Runs the game under `limits`: "played" when it showed a call,
    "refused" when it ended with its one line and status 1, which names
    `why`."""
    d = game.d
    err_path = os.path.join(d.scratch, "bingo.err")
    with open(err_path, "w") as err:
        process = d.launch([game.program], env={"QT_QPA_PLATFORM": "xcb",
                                                "XDG_RUNTIME_DIR": d.scratch},
                           stderr=err, preexec_fn=limited(limits))
    game.process = process

    def printed():
        with open(err_path, errors="replace") as f:
            return f.read()

    def ended():
        """Raises Refused once the game has ended, after checking it ended
        as a refusal should."""
        if process.poll() is None:
            return
        status = desktop.wait_exit(process)
        err = printed()
        lines = err.splitlines()
        check(status == 1, "%s: exit status %d, not 1: %s" % (what, status, err))
        check(len(lines) == 1 and err.endswith("\n"),
              "%s: %d lines on stderr, not 1: %s" % (what, len(lines), err))
        check(lines[0].startswith("bingo: ") and why in lines[0],
              "%s: the line does not name %s: %s" % (what, why, err))
        raise Refused(lines[0])

    def wait(awaited, ready, timeout=10):
        def seen():
            ended()
            return ready()
        return until("%s: %s (a game alive but not answering hangs)" % (what, awaited), seen,
                     timeout)

    try:
        chooser = wait("'%s' shown" % game.chooser_title,
                       lambda: d.find_window(game.chooser_title) or Not(d.shown_titles()))
        wait("'%s' active" % game.chooser_title,
             lambda: d.active_window() == chooser or Not("not active"))
        grid = game.layout.grid()
        blank = wait("the card drawn", lambda: d.grab(chooser, grid) or Not("no picture"))
        d.keys(chooser, "alt+r")
        wait("Alt+R filling the card",
             lambda: (d.grab(chooser, grid) or blank) != blank or Not("the card as it was"))
        d.keys(chooser, "alt+p")
        play = wait("'%s' shown" % game.play_title,
                    lambda: d.find_window(game.play_title) or Not(d.shown_titles()))

        def called():
            image = d.grab(play)
            state = image and game.display_state(image)
            return state == "call" or Not(state)
        wait("a number called", called, 3 * game.facts.interval)
    except Refused as line:
        say("   refused: %s" % line)
        d.check_gone(process, game.program)
        return "refused"
    err = printed()
    check(not err, "%s: the game played but printed: %s" % (what, err))
    process.terminate()
    check(desktop.wait_exit(process) == 143, "%s: the game did not end on SIGTERM" % what)
    say("   played")
    return "played"


def test(game):
    say("== ulimit -n 10: refused")
    verdict = attempt(game, {"open files": 10}, "ulimit -n 10", "ulimit -n")
    check(verdict == "refused", "under ulimit -n 10 the game %s" % verdict)
    # Three files beside the three it is started with: GLib aborted at the
    # second thread's pipe.
    say("== ulimit -Sn 6, the hard limit as it was: raised")
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    verdict = attempt(game, {"open files": (6, hard)}, "ulimit -Sn 6")
    check(verdict == "played", "under ulimit -Sn 6 the game %s" % verdict)

    with open(game.program, "rb") as f:
        if b"__asan_init" in f.read():
            skip("the sanitizer build reserves terabytes of address space for its shadow: "
                 "no limit of the address space lets it start")

    say("== no thread can start")
    verdict = attempt(game, NO_THREAD, "a stack as large as the limit")
    check(verdict == "refused", "with no thread startable the game %s" % verdict)

    for kilobytes in HUNG_UNDER:
        for _ in range(TRIES):
            say("== ulimit -v %d" % kilobytes)
            attempt(game, {"address space": kilobytes * 1024}, "ulimit -v %d" % kilobytes)


bingo.run(test)
