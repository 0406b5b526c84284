# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Whole games played by ear, as a blind player plays them: Orca at its
default settings, speaking through speech-dispatcher into a voice that
takes the time a real one takes (timed_speech.py), so that speech is queued
and cut as it really is; the game at its own pace between calls (or
BY_EAR_SPEED times it, at most 2). The player knows its card (read once as
each game starts, as a player reads a card), and otherwise acts only on
what it has heard: a human delay after a call, then the arrows at a human
pace to the called cell and Space, and between calls it moves about the
card, listening. It answers each box once it has heard it. Keys go to
whatever has the focus; no window is ever activated.
    orca_by_ear.py PATH-TO-BINGO [TRANSCRIPT]
BY_EAR_GAMES games are played (2 unless set; CTest sets it from the cache's
BINGO_BY_EAR_GAMES). Fails unless every call was heard in full, the first
of each game too, and every box (the outcome and the question) heard, its
title and its text; prints a table of what was
heard, the wins against a perfect player's on the same cards and calls,
and the time from a call to hearing it marked. TRANSCRIPT, when given,
receives every utterance and what the game told the reader."""
import os
import random
import re
import subprocess
import sys
import time

import bingo
import desktop
import timed_speech
from desktop import check, say, until

HERE = os.path.dirname(os.path.abspath(__file__))
DESKTOP = os.path.join(os.path.dirname(HERE), "desktop")
FACTS = bingo.Facts()
L = FACTS.letters
# What the game tells: a call, and a daub's answer.
CALL = re.compile(r"(?:notification )?([%s]),? ([0-9]{1,2})\.?" % L)
MARKED = re.compile(r"(?:notification )?([%s]),? ([0-9]{1,2}),? marked\.?" % L)
# A cell of the card, as the cursor comes to it.
CELL = re.compile(r"Your ([%s]) ([0-9]{1,2})\b.*" % L)
# A button as Orca names it ("OK push button" in Orca 43, "OK button" in 48).
BUTTON = r"\b%s (?:push )?button"
# A player's reaction to what was heard, and the time between two keys.
REACTION = (0.4, 0.7)
KEY_GAP = (0.12, 0.2)
# How long the player, exploring the card, thinks after hearing a cell.
THINK = (0.5, 2.0)
# How long a player who has heard nothing it can act on waits for more.
PATIENCE = 4.0


def loosely(text):
    """A pattern for `text` as a reader may say it: its words in order, in
    whatever stands between them (matched without regard to case)."""
    return r"\W+".join(re.escape(w) for w in re.findall(r"\w+", text))


def human(span):
    return random.uniform(*span)


def read_card():
    """The player's card as orca_board.py reads it, row by row: the number
    of each cell and its (column, row)."""
    result = subprocess.run([sys.executable, os.path.join(HERE, "orca_board.py"), "card"],
                            capture_output=True, text=True, timeout=desktop.seconds(30))
    check(result.returncode == 0, "the card cannot be read: %s" % result.stderr)
    cells = [line.split() for line in result.stdout.splitlines()]
    return {int(n): (i % 5, i // 5) for i, (_, n, _) in enumerate(cells)}


def arrows_to(cursor, cell):
    """The arrows that take the card's cursor from one (column, row) to another."""
    (column, row), (to_column, to_row) = cursor, cell
    return (["Right"] * (to_column - column) + ["Left"] * (column - to_column)
            + ["Down"] * (to_row - row) + ["Up"] * (row - to_row))


def has_line(card, called):
    """Whether the numbers `called` complete a row, a column or a diagonal
    of `card` ({number: (column, row)})."""
    marked = {place for n, place in card.items() if n in called}
    lines = ([[(c, r) for c in range(5)] for r in range(5)]
             + [[(c, r) for r in range(5)] for c in range(5)]
             + [[(i, i) for i in range(5)], [(i, 4 - i) for i in range(5)]])
    return any(all(p in marked for p in line) for line in lines)


class News:
    """What the game told the reader, read from game_news.py's output."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        with open(self.path, errors="replace") as f:
            rows = [l.split("\t", 1) for l in f.read().splitlines()]
        return [(float(t), text) for t, text in (r for r in rows if len(r) == 2)]

    def calls(self, since):
        return [(t, int(m.group(2))) for t, m in
                ((t, CALL.fullmatch(text)) for t, text in self.lines() if t >= since) if m]


class Ear:
    """What the player has heard so far, utterance by utterance."""

    def __init__(self, speech):
        self.speech = speech
        self.seen = 0

    def now(self):
        """The utterances, each with what of it has been heard."""
        now = time.time()
        return [(u, u.heard(now)) for u in self.speech.utterances()]

    def since(self, start):
        return [(u, h) for u, h in self.now() if u.start >= start]

    def heard_whole(self, start, text):
        """Whether an utterance since `start` holding `text` was said in full."""
        return any(text in u.text and u.state == "full" for u, _ in self.since(start))

    def heard_in(self, start, pattern):
        """Whether the regular expression `pattern` has been heard, whole, in
        any utterance since `start`."""
        said = re.compile(pattern, re.I)
        return any(said.search(h) for _, h in self.since(start))


class Player:
    def __init__(self, d, ear, texts):
        self.d, self.ear, self.texts = d, ear, texts

    def press(self, key):
        self.d.keys(None, key)

    def wait_heard(self, start, patterns, what):
        """Waits until one of `patterns` has been heard whole since `start`, then
        a human moment; returns True, or False when for PATIENCE seconds
        nothing more was heard and none of them was."""
        def heard():
            if any(self.ear.heard_in(start, p) for p in patterns):
                return True
            said = self.ear.since(start)
            last = said[-1][0] if said else None
            quiet_since = (last.end or last.cut) if last and last.state != "speaking" else None
            if (quiet_since or start) + PATIENCE < time.time() and not (last and
                                                                        last.state == "speaking"):
                return "unheard"
            return False
        got = until("hearing %s" % what, heard, 60, 0.02)
        time.sleep(human(REACTION))
        return got is True

    def play_card(self, start, card, game):
        """Plays the card by ear until the player hears a box: returns the
        daubs ({number: when hearing its call})."""
        cursor, keys, next_key = None, [], 0.0
        heard_calls, daubed, targets = {}, {}, []
        handled = set()
        # When the player takes its next step about the card: once what it
        # last heard has ended, and it has thought a moment.
        step_at, stepped = None, 0.0
        box_words = re.compile("|".join(
            [loosely(self.texts[k]["text"]) for k in ("won", "lost")]
            + [r"\balert\b", re.escape(game.winner), re.escape(game.loser),
               re.escape(game.question), BUTTON % "OK"]), re.I)
        self.verdict, looked, box_seen = None, 0.0, None
        while True:
            now = time.time()
            # What the test sees, not the player: which box opened, and a
            # player who has heard nothing of it for long enough to give up.
            if now > looked + 0.25:
                looked = now
                self.verdict = self.verdict or game.verdict()
                box_seen = box_seen or (self.verdict and now)
                if box_seen and now > box_seen + 3 * PATIENCE:
                    return daubed, heard_calls
            said = self.ear.since(start)
            last = said[-1][0] if said else None
            if last is not None and last.state == "speaking":
                step_at = None
            elif step_at is None:
                quiet = max(stepped, (last.end or last.cut or now) if last else now)
                step_at = quiet + human(REACTION) + human(THINK)
            for u, h in said:
                key = (u.start, u.text)
                if box_words.search(h):
                    self.verdict = self.verdict or until("the outcome's box", game.verdict, 5)
                    return daubed, heard_calls
                m = CALL.fullmatch(u.text)
                if m and key not in handled and len(h) >= m.end(2):
                    handled.add(key)
                    n = int(m.group(2))
                    at = u.said_by(m.end(2))
                    heard_calls.setdefault(n, at)
                    if n in card and n not in daubed and n not in targets:
                        targets.append(n)
                        next_key = max(next_key, at + human(REACTION))
                c = CELL.fullmatch(u.text)
                if c and key not in handled and len(h) >= c.end(2):
                    handled.add(key)
                    if int(c.group(2)) in card and not keys:
                        cursor = card[int(c.group(2))]
            if cursor is None:
                if now > start + PATIENCE * 4:
                    cursor = (0, 0)  # never heard the card: a guess
                time.sleep(0.02)
                continue
            if not keys and targets:
                n = targets.pop(0)
                keys = arrows_to(cursor, card[n]) + ["space"]
                cursor = card[n]
                daubed[n] = heard_calls[n]
            elif not keys and step_at is not None and now >= max(step_at, next_key):
                # About the card between calls, a step at a time.
                column, row = cursor
                moves = [(k, (column + dc, row + dr)) for k, dc, dr in
                         (("Left", -1, 0), ("Right", 1, 0), ("Up", 0, -1), ("Down", 0, 1))
                         if 0 <= column + dc < 5 and 0 <= row + dr < 5]
                key, cursor = random.choice(moves)
                keys = [key]
                step_at, stepped = None, now
            if keys and now >= next_key:
                self.press(keys.pop(0))
                next_key = time.time() + human(KEY_GAP)
            time.sleep(0.02)


def inside():
    root = os.environ[timed_speech.INSIDE]
    speech = timed_speech.TimedSpeech(root)
    news_path = os.path.join(root, "news")
    try:
        hear_games(speech, news_path)
    finally:
        if len(sys.argv) > 2:
            with open(sys.argv[2], "w") as f:
                for u in speech.utterances():
                    f.write("%.3f %-8s %s\n" % (u.start, u.state, u.text))
                if os.path.exists(news_path):
                    f.write("-- what the game told\n")
                    f.write(open(news_path).read())


def hear_games(speech, news_path):
    games = int(os.environ.get("BY_EAR_GAMES") or 2)
    speed = float(os.environ.get("BY_EAR_SPEED") or 1)
    check(1 <= speed <= 2, "BY_EAR_SPEED %g: the game's own pace or at most twice it" % speed)
    with bingo.Game(sys.argv[1]) as game:
        d = game.d
        texts = game.facts.texts()
        say("== speech-dispatcher with a voice that takes its time, and Orca")
        speech.start(d)
        d.launch(["orca"])
        ear = Ear(speech)
        until("Orca's first words", lambda: ear.heard_in(0, r"Screen reader on"), 30)
        news = open(news_path, "w")
        listener = d.launch([sys.executable, os.path.join(DESKTOP, "game_news.py")],
                            stdout=news, text=True)
        until("the game's news listened to", lambda: "ready" in open(news_path).read(), 20)
        check(listener.poll() is None, "game_news.py ended")
        player = Player(d, ear, texts)

        env = {"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        if os.environ.get("ASAN_OPTIONS"):
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
        t0 = time.time()
        chooser = game.start(fast=speed != 1, speed=speed, env=env, timeout=20)
        records = []
        for number in range(1, games + 1):
            record = {"number": number}
            say("== game %d: the chooser heard, Random and Play" % number)
            record["chooser"] = player.wait_heard(t0, [re.escape(game.chooser_title)],
                                                  "the chooser")
            game.keys_random(chooser)
            time.sleep(human(REACTION))
            start = time.time()
            d.keys(None, "alt+p")
            d.wait_window(game.play_title, 20)
            player.wait_heard(start, [BUTTON % "END"], "the play window's focus")
            card = read_card()
            say("== game %d: Tab to the card, and play it by ear" % number)
            time.sleep(human(REACTION))
            player.press("Tab")
            time.sleep(human(KEY_GAP))
            player.press("Tab")
            daubed, heard_calls = player.play_card(start, card, game)
            verdict = player.verdict
            say("game %d: %s" % (number, verdict))
            outcome = texts["won" if verdict == game.winner else "lost"]
            record["early"] = []
            if d.has_window(verdict):
                player.wait_heard(start, [loosely(outcome["text"])], "the outcome's text")
                if d.has_window(verdict):
                    player.press("Return")
                else:
                    record["early"].append("outcome")
            else:
                record["early"].append("outcome")
            last = number == games
            until("the question, or the chooser it was answered with",
                  lambda: d.has_window(game.question) or d.has_window(game.chooser_title), 20)
            if d.has_window(game.question):
                player.wait_heard(start, [loosely(texts["again"]["text"])], "the question")
            t0 = time.time()
            if d.has_window(game.question):
                player.press("alt+n" if last else "alt+y")
            else:
                record["early"].append("question")
            record.update(start=start, end=t0, card=card, verdict=verdict, daubed=daubed,
                          heard_calls=heard_calls, outcome=outcome)
            records.append(record)
            if not last:
                chooser = d.wait_window(game.chooser_title, 20)
            else:
                game.check_ended("No")
        news.close()
    judge(records, speech, News(news_path), game, texts)


def judge(records, speech, news, game, texts):
    said = speech.utterances()
    rows, failures, latencies = [], [], []
    totals = dict(full=0, cut=0, never=0, first=0, boxes=0, wins=0, perfect=0, chooser=0)
    for i, r in enumerate(records):
        calls = news.calls(r["start"])
        calls = [(t, n) for t, n in calls if t < r["end"]]
        check(calls, "game %d: the game told no call" % r["number"])
        states = []
        for t, n in calls:
            spoken = [u for u in said if u.start >= t - 0.2 and CALL.fullmatch(u.text)
                      and int(CALL.fullmatch(u.text).group(2)) == n]
            states.append(spoken[0].state if spoken else "never")
        for (t, n), state in zip(calls, states):
            key = "full" if state == "full" else "cut" if state == "cut" else "never"
            totals[key] += 1
            if key != "full":
                failures.append("game %d: call %s %d %s" % (r["number"], FACTS.letter(n), n,
                                                            {"cut": "cut off",
                                                             "never": "never spoken"}[key]))
        if states[0] == "full":
            totals["first"] += 1
        else:
            failures.append("game %d: its first call not heard in full" % r["number"])
        for box, title, text in (("outcome", r["verdict"], r["outcome"]["text"]),
                                 ("question", game.question, texts["again"]["text"])):
            box_said = [u for u in said if r["start"] <= u.start <= r["end"] + 10
                        and u.state == "full"]
            heard = [what for what in (title, text)
                     if any(re.search(loosely(what), u.text, re.I) for u in box_said)]
            if len(heard) == 2:
                totals["boxes"] += 1
            else:
                failures.append("game %d: the %s box not heard whole (heard of it: %s)%s"
                                % (r["number"], box, heard or "nothing",
                                   "; a key meant for the card answered it"
                                   if box in r["early"] else ""))
        totals["chooser"] += 1 if r["chooser"] else 0
        won = r["verdict"] == game.winner
        numbers = [n for _, n in calls]
        perfect = won or has_line(r["card"], set(numbers[:-1]))
        totals["wins"] += won
        totals["perfect"] += perfect
        for n, heard_at in r["daubed"].items():
            call_at = next((t for t, c in calls if c == n), None)
            for u in said:
                m = MARKED.fullmatch(u.text)
                if m and int(m.group(2)) == n and u.start >= r["start"]:
                    at = u.said_by(len(u.text))
                    if at is not None and call_at is not None:
                        latencies.append(at - call_at)
                    break
        rows.append("game %2d: %2d calls: %2d full, %2d cut, %2d never; first %s; %s (perfect: %s)"
                    % (r["number"], len(calls), states.count("full"), states.count("cut"),
                       len(states) - states.count("full") - states.count("cut"), states[0],
                       "won" if won else "lost", "won" if perfect else "lost"))
    calls = totals["full"] + totals["cut"] + totals["never"]
    n = len(records)
    say("== what the player heard")
    for row in rows:
        say(row)
    say("calls: %d, heard in full %d (%.1f%%), cut %d, never spoken %d (%.1f%% lost)"
        % (calls, totals["full"], 100 * totals["full"] / calls, totals["cut"], totals["never"],
           100 * (calls - totals["full"]) / calls))
    say("first calls heard in full: %d of %d" % (totals["first"], n))
    say("boxes heard whole, title and text: %d of %d" % (totals["boxes"], 2 * n))
    say("chooser's title heard before each Random: %d of %d" % (totals["chooser"], n))
    say("wins: %d of %d; a perfect instant player: %d" % (totals["wins"], n, totals["perfect"]))
    if latencies:
        latencies.sort()
        say("from a call to hearing it marked: median %.1f s, p90 %.1f s over %d daubs"
            % (latencies[len(latencies) // 2], latencies[min(len(latencies) - 1,
                                                             int(len(latencies) * 0.9))],
               len(latencies)))
    else:
        failures.append("no daub was heard marked")
    if totals["wins"] < totals["perfect"] - 1:
        failures.append("%d wins where a perfect player wins %d" % (totals["wins"],
                                                                     totals["perfect"]))
    check(not failures, "; ".join(failures))


if os.environ.get(timed_speech.INSIDE):
    desktop.run(inside)
else:
    sys.exit(timed_speech.in_own_namespace())
