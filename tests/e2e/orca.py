# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Games played by ear and by keys alone with the real screen reader:
Orca, speaking through speech-dispatcher into a silent output, on a private
X desktop with session and accessibility buses of its own. The player fills
a card (and hears why Play refuses one), then in each game moves the card's
cursor to every called number of the card and daubs it, reads the game by
its reading keys and the play window by Orca's flat review, and plays on
with Yes until a game is won. Keys are real input, typed into whatever has
the focus; what is judged is what Orca says: every line that reaches
speech-dispatcher.
    orca.py PATH-TO-BINGO [TRANSCRIPT]
TRANSCRIPT, when given, receives every line Orca spoke.

Orca finds other Orcas by process name and refuses to start beside one (and
--replace, never used here, would kill them), so everything runs in a PID
namespace of its own: no other session's Orca is seen or touched, and when
the test ends every process it started ends with it."""
import os
import re
import subprocess
import sys
import time

import bingo
import desktop
import speech
from desktop import Not, check, say, until

HERE = os.path.dirname(os.path.abspath(__file__))
# Games played at most until one is won, and at least two. The computer wins
# the ties, and a player who daubs every call as it is heard loses about
# three games in five: twelve lost in a row is about one run in 450.
MAX_GAMES = 12


# A /tmp and a /dev/shm of the namespace's own, which go with it however it
# ends: what its X server, its accessibility bus and the game's faked clock
# leave there, named by ids of the namespace's that mean nothing outside it,
# cannot outlive it. Every folder and file of the old /tmp but X's own is
# carried over into the new one, so that a checkout, a build or a report
# folder under /tmp is still where the test looks for it.
PRIVATE = r"""exec 4< /tmp || exit 1
mount -t tmpfs tmpfs /dev/shm && mount -t tmpfs tmpfs /tmp || exit 1
for old in /proc/self/fd/4/* /proc/self/fd/4/.[!.]*; do
  name=${old##*/}
  case $name in '*' | '.[!.]*' | .X11-unix | .X*-lock) continue ;; esac
  if [ -d "$old" ]; then mkdir "/tmp/$name"
  elif [ -f "$old" ]; then : > "/tmp/$name"
  else continue
  fi
  # Another program's file can go between the look and the mount.
  if ! error=$(mount --no-canonicalize --bind "$old" "/tmp/$name" 2>&1); then
    [ -e "$old" ] && { echo "$error" >&2; exit 1; }
    rm -rf "/tmp/$name"
  fi
done
exec 4<&-
mkdir -p -m 1777 /tmp/.X11-unix && exec "$@"
"""


def outside():
    """Runs this test again inside a PID namespace, a /tmp and a session bus
    of its own; returns its status."""
    return speech.own_session(__file__, ("orca", "speech-dispatcher"), PRIVATE)


FACTS = bingo.Facts()
# A line of the game's news is heard as the game wrote it where Qt
# announces it (6.8 on), and after the word of its role, with a full stop,
# where it is a notification (before).
NEWS = r"(?:notification )?%s\.?"
CALL = NEWS % (r"([%s]) ([0-9]{1,2})" % FACTS.letters)
MARKED = NEWS % (r"([%s]) ([0-9]{1,2}) marked" % FACTS.letters)
# Orca's word for a role, any version's: Orca 43 says "push button" where
# Orca 48 says "button".
ROLE = {"button": r"(?:push )?button", "combo box": r"combo box"}
# How many lines the flat review of the play window reads at most, one key a line.
REVIEW_LINES = 24


def sentence(text):
    """A text as Orca speaks it, as a pattern: with a full stop (Orca 43;
    Orca 48 leaves a box's text without one), unless it ends in one of its
    own."""
    return re.escape(text) + ("" if text[-1] in ".!?" else r"\.?")


def news(text):
    """A line of the game's news as Orca speaks it, as a pattern."""
    return NEWS % re.escape(text)


def named(name, role, value=""):
    """What Orca says of an object it comes to, as a pattern: its name and
    its role's word, and then `value` (patterns all three): Orca 48 says a
    list's number in the same line ("I, row 2 combo box 24."), where Orca
    43 says it in the next ("I, row 2 combo box." and "24.")."""
    return r"%s %s%s\." % (name, ROLE[role], value)


def alerted(title):
    """What Orca says of a box as it opens, as a pattern."""
    return r"alert %s\." % re.escape(title)


def orca_major():
    """The major version of the Orca installed, from what it says of itself."""
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.\d+", said)
    return int(found.group(1)) if found else 0


# Orca 48 leaves out an alert's text: its description when the focus it
# had before the alert has gone, as the outcome's OK button has when "Play
# again?" opens (its own focus handling takes a dead focus for none and then
# the alert for the focus it had), and whatever follows the alert's title
# when the echo of a key pressed before the box came (the Space of the
# winning daub) is spoken after that title and cuts it. On that Orca a box's
# text is looked for, and its absence said, but not failed.
ALERT_TEXT_MAY_GO_UNSAID = orca_major() >= 48


def heard_box_text(spoken, start, text):
    """Waits for a box's text; on an Orca that may leave it out, says so
    instead of failing."""
    try:
        spoken.wait(start, sentence(text), 10)
    except desktop.Timeout:
        if not ALERT_TEXT_MAY_GO_UNSAID:
            raise
        say("NOTE: Orca %d left '%s' unsaid, as it does after a gone focus or a late key "
            "echo (heard last: %s)" % (orca_major(), text, " | ".join(spoken.since(start)[-4:])))


# A list's number, when Orca says it with the list.
NUMBER = r"(?: [0-9]{1,2})?"


def spoken_call(number):
    return "%s %d" % (FACTS.letter(number), number)


class Speech:
    """What reached speech-dispatcher, a line each, as it comes."""

    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    def lines(self):
        with open(self.path, errors="replace") as f:
            return f.read().splitlines()

    def mark(self):
        return len(self.lines())

    def since(self, mark):
        return self.lines()[mark:]

    def wait(self, since, pattern, timeout):
        """Waits until a line after line `since` matches the extended
        regular expression as a whole; returns the first that does."""
        said = re.compile(pattern)

        def heard():
            lines = self.lines()[since:]
            return next((l for l in lines if said.fullmatch(l)), None) or Not("|".join(lines))
        return until("Orca saying /%s/ after line %d" % (pattern, since), heard, timeout, 0.02)

    def settle(self, since, quiet=1.0, timeout=10):
        """Waits until something is said after line `since` and then nothing
        more for `quiet` seconds; returns what was said."""
        until("Orca saying anything after line %d" % since, lambda: self.mark() > since, timeout, 0.02)
        last, count = time.monotonic(), self.mark()
        while time.monotonic() - last < quiet:
            time.sleep(0.05)
            if self.mark() != count:
                last, count = time.monotonic(), self.mark()
        return self.since(since)


def read_over_atspi(what):
    """The board's called numbers ("board") or the player's card ("card":
    letter, number and shown or marked a cell) as orca_board.py reads them."""
    result = subprocess.run([sys.executable, os.path.join(HERE, "orca_board.py"), what],
                            capture_output=True, text=True, timeout=desktop.seconds(30))
    check(result.returncode == 0, "the %s cannot be read: %s" % (what, result.stderr))
    return result.stdout.split("\n")[:-1]


class Player:
    """A blind player at the game: keys only, and what Orca says."""

    def __init__(self, game, spoken):
        self.game, self.d, self.spoken = game, game.d, spoken

    def key(self, window, stroke, pattern, timeout=10):
        """Types a key into whatever has the focus and waits for Orca to say
        a line matching `pattern`; returns its index in all Orca said."""
        mark = self.spoken.mark()
        self.d.keys(window, stroke)
        line = self.spoken.wait(mark, pattern, timeout)
        return self.spoken.lines().index(line, mark)

    def review(self, window):
        """Reads the window by Orca's flat review: Orca+KP_Home to its top
        line, then KP_Page_Up to each next line until the review says
        nothing new. Returns what it said."""
        mark = self.spoken.mark()
        self.d.keys(window, "Insert+KP_Home")
        said = self.spoken.settle(mark, 0.6)
        for _ in range(REVIEW_LINES):
            before = self.spoken.mark()
            self.d.keys(window, "KP_Page_Up")
            # Past the last line the review stays silent, and only a wait
            # tells silence from a reader that a loaded machine holds back.
            try:
                line = self.spoken.settle(before, 0.4, 8)
            except desktop.Timeout:
                break
            if line == said[-len(line):]:
                break
            said += line
        return said


def calls_of(lines, answers=()):
    """The numbers of the calls among these spoken lines, in order, leaving
    out the lines at the indices `answers` (a call read again on demand)."""
    return [int(m.group(2)) for i, m in enumerate(re.fullmatch(CALL, l) for l in lines)
            if m and i not in answers]


def board_summary(called):
    rows = []
    for letter, column in FACTS.columns:
        numbers = sorted(n for n in called if n in column)
        rows.append("%s: %s" % (letter, ", ".join(map(str, numbers)) if numbers else "none called"))
    return rows


def read_the_game(player, play, number, spoken, game_start, card):
    """Pauses the game and reads it by the keys that read it, then the play
    window by flat review, and plays on. Returns the index, from the game's
    start, of the line that read the last call again."""
    say("== game %d: paused, the keys that read the game, the board by review" % number)
    player.key(play, "alt+p", news("Paused"))
    heard = calls_of(spoken.since(game_start))
    check(heard, "no call heard before Pause")
    check(len(set(heard)) == len(heard), "a call heard twice: %s" % heard)
    mark = spoken.mark()
    again = player.key(play, "F5", news(spoken_call(heard[-1]))) - game_start
    player.key(play, "F6", news("; ".join(board_summary(heard))))
    waiting = ["%s %s" % (letter, n) for letter, n, state in
               sorted(card, key=lambda cell: (FACTS.letters.index(cell[0]), int(cell[1])))
               if state == "shown" and int(n) in heard]
    player.key(play, "F7", news("To mark on your card: %s" % ", ".join(waiting)
                                if waiting else "Nothing to mark on your card"))
    moved = [l for l in spoken.since(mark) if l.startswith("Your ")]
    check(not moved, "a reading key moved the card's cursor: %s" % moved)
    reviewed = player.review(play)
    say("review: %s" % " | ".join(reviewed))
    for row in board_summary(heard):
        check(any(row in line for line in reviewed),
              "game %d: the flat review never read the board's row '%s'" % (number, row))
    for caption in ("New Number", "The numbers called", "END", "Play"):
        check(any(caption in line for line in reviewed),
              "game %d: the flat review never read '%s'" % (number, caption))
    player.key(play, "alt+p", news("Playing"))

    return again


def hear_called(player, play, call, here, mark):
    """Waits, after line `mark`, for Orca to say that the cell the cursor has
    come to is the call's and that it is called. Orca 48 keeps what it said
    of an object's description for up to two seconds, so a cell the cursor
    passed just before its call can be heard "not called." once more; a
    player who heard the call steps off it and back until it is heard right.
    Returns the keys that took."""
    spoken = player.spoken
    cell = named("Your " + re.escape(call), "button")
    away = (here[0] + (1 if here[0] < 4 else -1), here[1])
    steps = bingo.keys_to(here, away) + bingo.keys_to(away, here)
    extra, deadline = 0, time.monotonic() + 8
    while True:
        line = spoken.wait(mark, cell, 5)
        state = spoken.wait(spoken.lines().index(line, mark) + 1, r"(not )?called\.", 5)
        if state == "called." or player.game.has_verdict():
            return extra
        check(time.monotonic() < deadline, "%s, called, still heard as %s" % (call, state))
        mark = spoken.mark()
        for key in steps:
            player.d.keys(play, key)
        extra += len(steps)


def play_one_game(player, play, number, spoken, game_start, keystrokes):
    """One game from the play window's first call to its outcome's box,
    by keys alone: the card's cursor, in the first two games the keys that
    read the game and the board by flat review, each called number of the
    card daubed as it is heard. Returns the outcome's title and the indices,
    from the game's start, of the lines that read a call again; adds to
    `keystrokes` the keys of each daub from hearing its call to hearing it
    marked."""
    game, d = player.game, player.d
    say("== game %d: the first call" % number)
    spoken.wait(game_start, CALL, 15)
    card = [cell.split() for cell in read_over_atspi("card")]
    places = {int(n): (i % 5, i // 5) for i, (_, n, _) in enumerate(card)}
    first = "%s %s" % tuple(card[0][:2])

    say("== game %d: Tab twice from END to the card, its cursor on B row 1" % number)
    player.key(play, "Tab", named("Pause", "button"))
    entered = player.key(play, "Tab", named("Your " + re.escape(first), "button"))
    state = spoken.wait(entered + 1, r"(not )?called\.", 5)
    say("the card entered on %s, %s" % (first, state))
    cursor = (0, 0)

    # The first two games are read by keys and by review; later ones only
    # played, for a win.
    again = read_the_game(player, play, number, spoken, game_start, card) if number <= 2 else None

    say("== game %d: each called number of the card daubed by the cursor" % number)
    done = 0
    end = desktop.deadline(150)
    while not game.has_verdict():
        check(time.monotonic() < end, "game %d: no outcome within %g s" % (number, desktop.seconds(150)))
        calls = calls_of(spoken.since(game_start), {again})
        todo = [n for n in calls[done:] if n in places]
        done = len(calls)
        for n in todo:
            keys = bingo.keys_to(cursor, places[n])
            try:
                mark = spoken.mark()
                for key in keys:
                    d.keys(play, key)
                extra = hear_called(player, play, spoken_call(n), places[n], mark) if keys else 0
                player.key(play, "space", news(spoken_call(n) + " marked"), 5)
            except desktop.Timeout:
                if game.has_verdict():
                    break  # the computer won meanwhile
                raise
            cursor = places[n]
            keystrokes.append(len(keys) + extra + 1)
            if game.has_verdict():
                break
        time.sleep(0.02)
    verdict = game.verdict()
    box = d.wait_window(verdict)
    d.wait_active(box, 5, "the outcome's box")
    say("game %d verdict: %s" % (number, verdict))
    return verdict, {again} - {None}


def inside():
    root = os.environ[speech.INSIDE]
    spoken = Speech(os.path.join(root, "spoken"))
    try:
        hear_games(root, spoken)
    finally:
        # What Orca said, for a look at a failure too.
        if len(sys.argv) > 2:
            with open(sys.argv[2], "w") as f:
                f.write("".join(s + "\n" for s in spoken.lines()))


def hear_games(root, spoken):
    with bingo.Game(sys.argv[1]) as game:
        d = game.d
        say("== speech-dispatcher with a silent output of its own")
        speechd = os.path.join(root, "speechd")
        os.makedirs(os.path.join(speechd, "modules"))
        os.makedirs(os.path.join(root, "speechd-log"))
        # The output module is speech-dispatcher's generic one, whose
        # synthesiser is a command that writes each text down; the audio
        # goes to ALSA's null device.
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('LogLevel 2\nLogDir "%s/speechd-log"\nAudioOutputMethod "alsa"\n'
                    'AudioALSADevice "null"\nAddModule "silent" "sd_generic" "silent.conf"\n'
                    'DefaultModule silent\nDefaultLanguage "en"\n' % root)
        with open(os.path.join(speechd, "modules", "silent.conf"), "w") as f:
            f.write("GenericExecuteSynth \"printf '%%s\\\\n' \\'$DATA\\' >>%s\"\n"
                    'AddVoice "en" "MALE1" "silent"\n' % spoken.path)
        sock = os.path.join(root, "run", "speechd.sock")
        d.launch(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
                  "--communication-method", "unix_socket", "--socket-path", sock,
                  "--log-dir", os.path.join(root, "speechd-log")])
        until("speech-dispatcher's socket", lambda: os.path.exists(sock), 5)
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + sock

        say("== Orca, never with --replace")
        # As a player runs it: without a debug log. Logging everything slowed
        # Orca so on a loaded machine that it answered the game's key events
        # after Qt had stopped waiting for them, and now and then it let the
        # play window's name go unsaid. ORCA_TEST_DEBUG names a log for a
        # look into a failure.
        debug = os.environ.get("ORCA_TEST_DEBUG")
        d.launch(["orca"] + (["--debug-file", debug] if debug else []))
        spoken.wait(0, r"Screen reader on\.", 30)
        player = Player(game, spoken)
        texts = game.facts.texts()

        say("== the game, its calls sped up, with the screen-reader bridge on")
        env = {"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        # Under the sanitizers, whole stacks, so that the leak Qt's
        # screen-reader bridge leaves at exit is told apart from the game's
        # (lsan.supp).
        if os.environ.get("ASAN_OPTIONS"):
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
        # Calls half the interval apart, twice a player's pace: at a quarter
        # a loaded machine left Orca behind, and it dropped a call.
        chooser = game.start(fast=True, speed=2, env=env, timeout=20)

        say("== the window and its focus are spoken, a list by its name")
        spoken.wait(0, sentence(game.chooser_title), 20)
        spoken.wait(0, named("Random", "button"), 10)
        mark = spoken.mark()
        d.keys(chooser, "Tab", "Tab", "Tab", pace=0.15)
        spoken.wait(mark, named("B, row 1", "combo box"), 10)
        player.key(chooser, "Down", news("1"))

        say("== Play refused: why is spoken, nothing opens")
        player.key(chooser, "alt+p", news("Not played: I, row 1 has no number"))
        game.keys_random(chooser)
        # B rows 1 and 2 both on their first number, 1.
        d.keys(chooser, "Home")
        mark = spoken.mark()
        d.keys(chooser, "Tab", "Tab", "Tab", "Tab", "Tab", pace=0.15)
        spoken.wait(mark, named("B, row 2", "combo box", NUMBER), 10)
        d.keys(chooser, "Home")
        player.key(chooser, "alt+p",
                   news("Not played: 1 is chosen twice, in B, row 1 and B, row 2"))
        check(not d.has_window(game.play_title), "a refused card opened the play window")

        say("== Random again, and the focused list is read once filled")
        mark = spoken.mark()
        game.keys_random(chooser)
        d.keys(chooser, "Tab")
        listed = spoken.wait(mark, named("I, row 2", "combo box", NUMBER), 10)
        # Its number, I's, in the same line or the next.
        number = r"(1[6-9]|2[0-9]|30)\."
        if not re.search(" " + number + "$", listed):
            spoken.wait(mark, number, 10)
            lines = spoken.since(mark)
            after = lines.index(listed) + 1
            check(after < len(lines) and re.fullmatch(number, lines[after]),
                  "list I, row 2 was not read with its number")

        verdicts, boards, games, answers, keystrokes = [], [], [], [], []
        while True:
            number = len(verdicts) + 1
            say("== game %d: Play, the play window and its focus" % number)
            start = spoken.mark()
            d.keys(d.find_window(game.chooser_title), "alt+p")
            play = d.wait_window(game.play_title, 20)
            spoken.wait(start, sentence(game.play_title), 10)
            spoken.wait(start, named("END", "button"), 10)
            verdict, again = play_one_game(player, play, number, spoken, start, keystrokes)
            verdicts.append(verdict)
            answers.append(again)
            outcome = texts["won" if verdict == game.winner else "lost"]["text"]
            heard_box_text(spoken, start, outcome)
            box = d.wait_window(verdict)
            d.keys(box, "Return")
            question = d.wait_window(game.question)
            heard_box_text(spoken, start, texts["again"]["text"])
            boards.append([int(n) for n in read_over_atspi("board")])
            games.append(spoken.since(start))
            say("game %d called: %s" % (number, " ".join(map(str, sorted(boards[-1])))))
            if len(verdicts) >= 2 and game.winner in verdicts or len(verdicts) == MAX_GAMES:
                break
            say("== Yes: the card comes back")
            mark = spoken.mark()
            d.keys(question, "alt+y")
            d.wait_window(game.chooser_title, 10)
            # A player hears the window before acting in it.
            spoken.wait(mark, sentence(game.chooser_title), 10)

        say("== No ends the game")
        d.keys(question, "alt+n")
        game.check_ended("No")
        speech = spoken.lines()

    say("== what Orca said")
    for said in [sentence(game.chooser_title), named("Random", "button"),
                 named("B, row 1", "combo box"), sentence(game.play_title),
                 named("END", "button"), alerted(game.question)] + (
                     [] if ALERT_TEXT_MAY_GO_UNSAID else [sentence(texts["again"]["text"])]):
        check(any(re.fullmatch(said, l) for l in speech), "Orca never said /%s/" % said)
    for number, (lines, board, verdict, again) in enumerate(zip(games, boards, verdicts, answers), 1):
        # Each game's news is its own: every call heard once and in the
        # board, from the first, and no mark but of a number it called.
        calls = calls_of(lines, again)
        check(sorted(calls) == sorted(board),
              "game %d: calls heard %s, but the board holds %s" % (number, calls, sorted(board)))
        for line in lines:
            m = re.fullmatch(MARKED, line)
            check(not m or int(m.group(2)) in board,
                  "game %d: '%s' spoken for a number it never called" % (number, line))
        check(any(re.fullmatch(MARKED, l) for l in lines), "game %d: no mark was spoken" % number)
        title = alerted(verdict)
        check(any(re.fullmatch(title, l) for l in lines),
              "game %d: Orca never said /%s/" % (number, title))
    check(game.winner in verdicts, "no game of %d won" % len(verdicts))
    say("verdicts: %s" % ", ".join(verdicts))
    check(keystrokes, "no number daubed by the card's cursor")
    say("keys from hearing a call to hearing it marked: %.2f on average (%d to %d) over %d daubs"
        % (sum(keystrokes) / len(keystrokes), min(keystrokes), max(keystrokes), len(keystrokes)))


if os.environ.get(speech.INSIDE):
    desktop.run(inside)
else:
    sys.exit(outside())
