# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Drives the real program on a private desktop (tests/desktop) for
bench/run: where to click comes from the build's geometry file."""
import glob
import os
import subprocess
import time

import bingo
import desktop
from desktop import Not, Rect, fail, until


class Bench:
    """The programs built in `build`, driven on the desktop `d`; what they
    say on stderr goes to the file `log`."""

    def __init__(self, build, d, log):
        self.build, self.d, self.log = build, d, log
        self.bingo = os.path.join(build, "main", "bingo")
        self.reference = os.path.join(build, "bench_reference")
        self.layout = bingo.Layout(os.path.join(build, "geometry.json"))
        self.game = bingo.Game(self.bingo, on=d, layout=self.layout)
        self.facts = self.game.facts

    def program(self, name):
        return os.path.join(self.build, name)

    def note(self, text):
        with open(self.log, "a") as f:
            f.write(text + "\n")

    def run(self, command, stdout=None, **popen):
        """Runs a command to its end, its stderr into the log; returns its status."""
        with open(self.log, "a") as log:
            return subprocess.run(command, stdout=stdout, stderr=log, **popen).returncode

    def mapwait_ms(self, title, command, timeout=20):
        """(ms to the window mapped, ms to its first paint) from the
        program's start; None when it was not shown."""
        with open(self.log, "a") as log:
            done = subprocess.run([self.program("bench_mapwait"), title, str(timeout), *command],
                                  stdout=subprocess.PIPE, stderr=log, text=True)
        if done.returncode != 0:
            return None
        mapped, painted = done.stdout.split()
        return float(mapped), float(painted)

    def settle(self):
        """Right after a desktop starts a busy machine's window manager may
        not manage windows yet, and a window mapped then is never shown:
        waits until one is."""
        for _ in range(5):
            if self.mapwait_ms("Bench Reference", [self.reference], 3) is not None:
                return
        fail("the window manager on %s never showed a window" % self.d.display_name)

    def without_font_rebuild(self, action):
        """Runs an action again, up to three times, while fontconfig wrote
        a cache during it: something else on the machine changed the fonts
        or rewrote their caches, and the first program to start after that
        rescans every font, which no figure is about."""
        folders = ["/var/cache/fontconfig", os.path.expanduser("~/.cache/fontconfig")]
        for _ in range(3):
            mark = time.time()
            action()
            written = [f for folder in folders for f in glob.glob(os.path.join(folder, "*"))
                       if os.path.getmtime(f) >= mark]
            if not written:
                return
            self.note("fontconfig rebuilt its cache during %s; measured again" % action.__name__)

    # -- the game

    def click(self, window, name):
        c = self.layout.control(bingo.CHOOSER, name)
        self.d.click(window, c.cx, c.cy)

    def start_a_game(self):
        """Random and Play clicked; returns the play window once mapped. A
        click the window was not ready for comes to nothing, and a player
        who sees nothing happen clicks again."""
        d, grid = self.d, self.layout.grid()
        chooser = d.wait_window(self.layout.title(bingo.CHOOSER), 20)
        blank = d.wait_still(chooser, grid, 20, "the blank card")

        def filled():
            self.click(chooser, "cmdRandom")
            try:
                return d.wait_change(chooser, grid, blank, 1, "Random filling the card")
            except desktop.Timeout as seen:
                return Not(seen)
        until("the card filled by Random", filled, 20)
        play_title = self.layout.title(bingo.PLAY)

        def shown():
            self.click(chooser, "cmdplay")
            try:
                return d.wait_window(play_title, 1)
            except desktop.Timeout as seen:
                return Not(seen)
        return until("'%s' after Play" % play_title, shown, 20)

    def whole_game(self, file):
        """One whole game of the real program, ten times faster by its own
        clocks, played to its end; OK on the outcome, No to "Play again?".
        Writes the peak resident set in KiB to `file`."""
        with open(self.log, "a") as log:
            process = self.d.launch(["/usr/bin/time", "-f", "%M", "-o", file, self.bingo],
                                    env=desktop.faster(10), stderr=log)
        game = self.game
        game.process = process
        verdict = game.play_to_end(self.start_a_game(), 120)
        question = game.return_ok(self.d.wait_window(verdict), game.question)
        self.d.keys(question, "alt+n")
        status = self.d.wait_exit(process, 10)
        if status != 0:
            fail("the whole game ended with status %d" % status)

    # -- idle

    def idle_window(self, length=60):
        """The real program from Play on for `length` seconds with the calls
        going and nothing else happening. A game that ends within the window
        is played again. Returns (cpu s, voluntary switches, s on a CPU),
        each per 60 s. Threads are read every second and counted by their
        own id, so one that ends within the window (Qt's pooled threads do
        after 30 s idle) keeps what it did."""
        hz = os.sysconf("SC_CLK_TCK")
        for _ in range(3):
            with open(self.log, "a") as log:
                process = self.d.launch([self.bingo], stderr=log)
            play = self.start_a_game()
            self.d.pointer_away()
            width, height = self.layout.size(bingo.PLAY)
            self.d.wait_still(play, Rect(0, 0, width, height), 5, "the play window")
            before, after = thread_counts(process.pid), {}
            t0, ticks0 = time.monotonic(), desktop.process_stat(process.pid).ticks
            ended = False
            for _ in range(length):
                time.sleep(1)  # the sampling period of the threads' counts
                after.update(thread_counts(process.pid))
                if self.game.verdict():
                    ended = True
                    break
            ticks1, t1 = desktop.process_stat(process.pid).ticks, time.monotonic()
            process.kill()
            process.wait()
            if not ended:
                scale = 60 / (t1 - t0)
                switches = sum(s - before.get(t, (0, 0))[0] for t, (s, _) in after.items())
                ns = sum(n - before.get(t, (0, 0))[1] for t, (_, n) in after.items())
                return ((ticks1 - ticks0) / hz * scale, switches * scale, ns / 1e9 * scale)
            self.note("idle: the game ended within the window, played again")
        fail("three games in a row ended within the idle window")


def thread_counts(pid):
    """Per thread id of a process: (voluntary switches, ns on a CPU)."""
    counts = {}
    for task in glob.glob("/proc/%d/task/*" % pid):
        try:
            with open(task + "/status") as f:
                switches = [int(l.split()[1]) for l in f if l.startswith("voluntary_ctxt_switches:")]
            with open(task + "/schedstat") as f:
                ns = int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            continue
        if switches:
            counts[int(os.path.basename(task))] = (switches[0], ns)
    return counts
