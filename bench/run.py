# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Builds the game and the benchmarks, measures the real program from outside
against Qt windows that draw text (one bold label; a window of the game's
weight) started the way the game starts, prints every figure with its
median, min and max beside its threshold, and exits 1 when one is missed
(2 when the build fails). bench/README.md says what each figure means.
    bench/run
    BENCH_BUILD=DIR   where to build (default: build-bench/ in the repository)
    BENCH_RUNS=N      paired rounds of each timed figure (default 40)"""
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.realpath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "desktop"))

import desktop  # noqa: E402
from desktop import fail  # noqa: E402
from drive import Bench  # noqa: E402
from figures import Table, ratios, stats  # noqa: E402

BEGAN = time.monotonic()


def say(text):
    print("[%3ds] %s" % (time.monotonic() - BEGAN, text), flush=True)


class Results:
    """The raw figures, each a list of numbers kept as a file of its own in
    the results folder, one number a line."""

    def __init__(self, folder):
        self.folder = folder
        self.values = {}

    def add(self, name, value):
        self.values.setdefault(name, []).append(value)
        with open(os.path.join(self.folder, name), "a") as f:
            f.write("%s\n" % value)

    def put(self, name, values):
        for value in values:
            self.add(name, value)

    def __getitem__(self, name):
        return self.values.get(name, [])

    def path(self, name):
        return os.path.join(self.folder, name)


def build(folder):
    subprocess.run([os.path.join(ROOT, "tools", "install-deps"), "--tests"], check=True)
    os.makedirs(folder, exist_ok=True)
    log = os.path.join(folder, "bench-build.log")
    with open(log, "w") as out:
        ok = (subprocess.run(["cmake", "-S", HERE, "-B", folder, "-G", "Ninja",
                              "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], stdout=out, stderr=out)
              .returncode == 0
              and subprocess.run(["cmake", "--build", folder, "-j", str(os.cpu_count())],
                                 stdout=out, stderr=out).returncode == 0)
    if not ok:
        with open(log) as f:
            sys.stderr.write(f.read())
        sys.exit(2)


def startup(bench, res, runs):
    """The programs of a round, in a turn that moves by one each round, so
    no program always follows the same one."""
    programs = {"game": ("Choose Numbers", [bench.bingo]),
                "text": ("Bench Reference", [bench.reference, "--text"]),
                "weight": ("Bench Reference", [bench.reference, "--weight"]),
                "empty": ("Bench Reference", [bench.reference])}
    order = ("game", "text", "weight", "empty")
    say("start-up: %d rounds of the game and the three references, to map and to first paint"
        % runs)
    for i in range(-2, runs):  # two rounds to warm the caches, not counted
        for j in range(len(order)):
            who = order[(i + 2 + j) % len(order)]
            title, command = programs[who]
            times = bench.mapwait_ms(title, command)
            if times is None:
                fail("%s was not shown (see %s)" % (who, bench.log))
            if i >= 0:
                res.add("map." + who, times[0])
                res.add("paint." + who, times[1])
    res.put("map.textratio", ratios(res["map.game"], res["map.text"]))
    res.put("paint.weightratio", ratios(res["paint.game"], res["paint.weight"]))
    res.put("paint.textratio", ratios(res["paint.game"], res["paint.text"]))


def first_paint_programs(bench):
    return {"game": [bench.program("bench_firstpaint")],
            "text": [bench.reference, "--text", "--quit-after-paint"],
            "weight": [bench.reference, "--weight", "--quit-after-paint"],
            "empty": [bench.reference, "--quit-after-paint"]}


def work(bench, res):
    say("start-up work: instructions to the first paint under callgrind, 3 rounds")
    programs = first_paint_programs(bench)
    for _ in range(3):
        for who in ("game", "text", "weight", "empty"):
            for _ in range(3):
                # Should anything fork, each process writes its own file; the
                # one named by the program's own PID is the count.
                with open(bench.log, "a") as log:
                    process = subprocess.Popen(
                        ["valgrind", "--tool=callgrind",
                         "--callgrind-out-file=%s" % res.path("callgrind.%s.%%p" % who),
                         *programs[who]], stderr=log)
                    process.wait()
                with open(res.path("callgrind.%s.%d" % (who, process.pid))) as f:
                    profile = f.read()
                if not re.search(r"FcDirScan|FcFreeTypeQuery", profile):
                    break
                bench.note("fontconfig rebuilt its cache inside callgrind.%s.%d; counted again"
                           % (who, process.pid))
            summary = re.search(r"^summary: (\d+)", profile, re.M)
            if summary is None:
                fail("no summary in callgrind.%s.%d (see %s)" % (who, process.pid, bench.log))
            res.add("work." + who, round(int(summary.group(1)) / 1e6, 3))
    res.put("work.textratio", ratios(res["work.game"], res["work.text"]))
    res.put("work.weightratio", ratios(res["work.game"], res["work.weight"]))


def peak(path):
    with open(path) as f:
        return int(f.read().split()[-1])


def memory(bench, res):
    say("memory: peak resident set at the first paint, 5 rounds, and of 3 whole games")
    programs = first_paint_programs(bench)
    for i in range(1, 6):
        for who in ("game", "text"):
            file = res.path("peak.%s.%d" % (who, i))

            def peak_at_first_paint():
                bench.run(["/usr/bin/time", "-f", "%M", "-o", file, *programs[who]])
            bench.without_font_rebuild(peak_at_first_paint)
            res.add("firstpeak." + who, peak(file))
    res.put("firstpeak.ratio", ratios(res["firstpeak.game"], res["firstpeak.text"]))
    for i in range(1, 4):
        game_file = res.path("peak.game.whole.%d" % i)
        text_file = res.path("peak.text.whole.%d" % i)

        def whole_game():
            bench.whole_game(game_file)

        # The one-label reference lives its whole run too, under the same
        # clocks: shown, painted, left alone, ended the ordinary way.
        def whole_reference():
            bench.run(["/usr/bin/time", "-f", "%M", "-o", text_file, bench.reference, "--text",
                       "--exit-after-paint"], env=dict(os.environ, **desktop.faster(10)))
        bench.without_font_rebuild(whole_game)
        res.add("wholepeak.game", peak(game_file))
        bench.without_font_rebuild(whole_reference)
        res.add("wholepeak.text", peak(text_file))
    res.put("wholepeak.ratio", ratios(res["wholepeak.game"], res["wholepeak.text"]))
    res.put("wholepeak.firstratio",
            ratios(res["wholepeak.game"], divisor=stats(res["firstpeak.text"])[0]))


def idle_on_own_desktop(build, log, ready, out):
    """In a process of its own: a desktop, proven, then 60 s of an idle game."""
    with desktop.Desktop("openbox") as d:
        bench = Bench(build, d, log)
        bench.settle()
        ready.set()
        figures = bench.idle_window()
    with open(out, "w") as f:
        f.write("%.4f %.1f %.6f\n" % figures)


def idle(bench, res, build):
    say("idle: 3 games for 60 s, each on its own desktop")
    # Forked, so that each has an environment (its DISPLAY) of its own.
    context = multiprocessing.get_context("fork")
    idlers = []
    for i in range(1, 4):
        ready = context.Event()
        out = res.path("idle.%d" % i)
        idler = context.Process(target=idle_child,
                                args=(build, bench.log, ready, out))
        idler.start()
        idlers.append((idler, out))
        if not ready.wait(20):
            fail("a desktop did not start")
    for idler, out in idlers:
        idler.join()
        if idler.exitcode != 0:
            fail("an idle run failed (see %s)" % bench.log)
        with open(out) as f:
            cpu, switches, oncpu = (float(v) for v in f.read().split())
        res.add("idle.cpu", cpu)
        res.add("idle.switches", switches)
        res.add("idle.oncpu", oncpu)


def idle_child(build, log, ready, out):
    try:
        idle_on_own_desktop(build, log, ready, out)
    except desktop.Failure as failure:
        with open(log, "a") as f:
            f.write("idle: %s\n" % failure)
        sys.exit(1)


def calls(bench, res, step):
    """The calls' times against `step`, the game's interval in ms."""
    # Alone, so that nothing else on the machine starts or ends during a call.
    say("call timing: 21 calls of a first game and 3 of a later one on the real timer")
    with open(res.path("calls"), "w") as out:
        if bench.run([bench.program("bench_calltiming"), "21", "3"], stdout=out) != 0:
            fail("the call timing run failed (see %s)" % bench.log)
    # Intervals and drifts of every call, each game counted from its window shown.
    listing, last, prev = [], None, 0.0
    for line in open(res.path("calls")):
        f = line.split()
        if not f or not f[0].endswith("call"):
            continue
        if f[0] != last:
            prev, last = 0.0, f[0]
        k, at, handled = int(f[1]), float(f[2]), float(f[3])
        interval = at - prev
        prev = at
        res.add("calls.interval", round(interval - step, 6))
        if k == 1:
            res.add("calls.first", round(interval - step, 6))
        res.add("calls.drift", round(at - k * step, 6))
        listing.append((f[0], k, f[4] if len(f) > 4 else "", interval - step, at - k * step,
                        handled - at))
    return listing


def play_window(bench, res, runs):
    say("play window: %d runs of a first game and 3 later ones, each after 300 ms of choosing"
        % runs)
    for i in range(runs):
        path = res.path("playwindow.%d" % i)
        with open(path, "w") as out:
            if bench.run([bench.program("bench_playwindow"), "3"], stdout=out) != 0:
                fail("the play window run failed (see %s)" % bench.log)
        first, later = None, []
        for line in open(path):
            f = line.split()
            if f and f[0] == "first":
                first = f
            elif f and f[0] == "later":
                later.append(float(f[1]))
        if first is None or not later:
            fail("the play window run %d gave no figures (see %s)" % (i, path))
        median_later = stats(later)[0]
        res.add("playwindow.first", float(first[1]))
        res.add("playwindow.later", median_later)
        res.add("playwindow.ratio", round(float(first[1]) / median_later, 4))
        res.add("playwindow.first.shown", float(first[3]))
        res.add("playwindow.first.event", float(first[5]))


def soak(bench, res):
    say("soak: 2,000 games through the real windows")
    with open(res.path("soak"), "w") as out:
        if bench.run([bench.program("bench_soak"), "100", "1000", "2000"], stdout=out) != 0:
            fail("the soak run failed (see %s)" % bench.log)
    rss = {}
    for line in open(res.path("soak")):
        f = line.split()
        if f and f[0] == "rss":
            rss[int(f[1])] = int(f[2])
    if not all(n in rss for n in (100, 1000, 2000)):
        fail("the soak gave no resident set for games 100, 1,000 and 2,000")
    res.add("soak.early", rss[1000] - rss[100])
    res.add("soak.late", rss[2000] - rss[1000])


def table(res, step):
    t = Table()
    t.figure("instructions to first paint, game / one-label", res["work.textratio"], "median", "1.25")
    t.figure("instructions, game / game's weight", res["work.weightratio"], "median", "0.90")
    t.figure("  instructions of the game (M)", res["work.game"], "median", None, "%.1f")
    t.figure("  instructions, one-label window (M)", res["work.text"], "median", None, "%.1f")
    t.figure("  instructions, game's-weight window (M)", res["work.weight"], "median", None, "%.1f")
    t.figure("  instructions, empty window (M)", res["work.empty"], "median", None, "%.1f")
    t.figure("time to first paint, game / game's weight", res["paint.weightratio"], "median", "0.95")
    t.figure("  time to first paint, game / one-label", res["paint.textratio"], "median", None)
    t.figure("time to map, game / one-label", res["map.textratio"], "median", "1.10")
    t.figure("  first paint of the game (ms)", res["paint.game"], "median", None, "%.1f")
    t.figure("  first paint, one-label window (ms)", res["paint.text"], "median", None, "%.1f")
    t.figure("  first paint, game's-weight window (ms)", res["paint.weight"], "median", None, "%.1f")
    t.figure("  first paint, empty window (ms)", res["paint.empty"], "median", None, "%.1f")
    t.figure("  map of the game (ms)", res["map.game"], "median", None, "%.1f")
    t.figure("  map, one-label window (ms)", res["map.text"], "median", None, "%.1f")
    t.figure("  map, game's-weight window (ms)", res["map.weight"], "median", None, "%.1f")
    t.figure("  map, empty window (ms)", res["map.empty"], "median", None, "%.1f")
    t.figure("peak RSS at first paint, game / one-label", res["firstpeak.ratio"], "median", "1.07")
    t.figure("whole-game peak / one-label whole run", res["wholepeak.ratio"], "median", "1.24")
    t.figure("  whole-game peak / one-label first paint", res["wholepeak.firstratio"], "median", None)
    t.figure("  peak at first paint, game (KiB)", res["firstpeak.game"], "median", None, "%.0f")
    t.figure("  peak at first paint, one-label (KiB)", res["firstpeak.text"], "median", None, "%.0f")
    t.figure("  peak of a whole game (KiB)", res["wholepeak.game"], "median", None, "%.0f")
    t.figure("  peak, one-label whole run (KiB)", res["wholepeak.text"], "median", None, "%.0f")
    t.figure("play window, first showing / a later one", res["playwindow.ratio"], "median", "1.5")
    t.figure("  first showing, Play to painted (ms)", res["playwindow.first"], "median", None, "%.1f")
    t.figure("  later showing, Play to painted (ms)", res["playwindow.later"], "median", None, "%.1f")
    t.figure("  first showing, Play to window shown (ms)", res["playwindow.first.shown"], "median",
             None, "%.1f")
    t.figure("  first showing, Play to paint event (ms)", res["playwindow.first.event"], "median",
             None, "%.1f")
    t.figure("idle CPU per 60 s (s, schedstat)", res["idle.oncpu"], "max", "0.02", "%.4f")
    t.figure("  idle CPU per 60 s (s, utime+stime)", res["idle.cpu"], "max", None, "%.3f")
    t.figure("idle voluntary switches per 60 s", res["idle.switches"], "max", "80", "%.0f")
    t.figure("call interval - %d ms (ms)" % step, res["calls.interval"], "absmax", "10", "%.2f")
    t.figure("  first interval - %d ms (ms)" % step, res["calls.first"], "absmax", "10", "%.2f")
    t.figure("call k drift from k x %d ms (ms)" % step, res["calls.drift"], "absmax", "10",
             "%.2f")
    t.figure("soak growth, games 100 to 1,000 (KiB)", res["soak.early"], "max", "1024", "%.0f")
    t.figure("soak growth, games 1,000 to 2,000 (KiB)", res["soak.late"], "max", "256", "%.0f")
    return t


def main():
    folder = os.environ.get("BENCH_BUILD") or os.path.join(ROOT, "build-bench")
    runs = int(os.environ.get("BENCH_RUNS") or 40)
    build(folder)
    folder = os.path.realpath(folder)
    results = os.path.join(folder, "results")
    shutil.rmtree(results, ignore_errors=True)
    os.makedirs(results)
    res = Results(results)
    log = os.path.join(results, "log")
    open(log, "w").close()
    os.environ["XDG_RUNTIME_DIR"] = os.path.join(results, "runtime")
    os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)

    with desktop.Desktop("openbox") as d:
        bench = Bench(folder, d, log)
        bench.settle()
        startup(bench, res, runs)
        work(bench, res)
        memory(bench, res)
        idle(bench, res, folder)
        step = round(bench.facts.interval * 1000)
        listing = calls(bench, res, step)
        play_window(bench, res, runs)
        soak(bench, res)

    t = table(res, step)
    print()
    print("Calls (ms from the play window shown; interval - %d, drift from k x %d):"
          % (step, step))
    for game, k, number, interval, drift, handled in listing:
        print("  %-11s %2d %-4s interval %+7.2f drift %+7.2f handled in %.2f"
              % (game, k, number, interval, drift, handled))
    deviations = [entry[3] for entry in listing]
    if deviations:
        print("  mean deviation %+.3f ms, largest %+.3f ms over %d calls"
              % (sum(deviations) / len(deviations), max(deviations, key=abs), len(deviations)))
    for line in open(res.path("calls")):
        if re.match(r"^(later-)?(paint|started)", line):
            print("  " + line.rstrip("\n"))
    for line in open(res.path("soak")):
        if re.match(r"^(rss|games)", line):
            print("  soak: " + line.rstrip("\n"))
    print()
    print(t.text())
    print()
    say("done; raw figures and callgrind profiles in %s" % results)
    return 1 if t.missed else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except desktop.Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr, flush=True)
        sys.exit(1)
