"""A whole game played by ear with the real screen reader: Orca, speaking
through speech-dispatcher into a silent output, on a private X desktop with
session and accessibility buses of its own. Keys and clicks are real input;
what is judged is what Orca says: every line that reaches speech-dispatcher.
    orca.py PATH-TO-BINGO [TRANSCRIPT]
TRANSCRIPT, when given, receives every line Orca spoke.

Orca finds other Orcas by process name and refuses to start beside one (and
--replace, never used here, would kill them), so everything runs in a PID
namespace of its own: no other session's Orca is seen or touched, and when
the test ends every process it started ends with it."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import bingo
import desktop
from desktop import Not, check, fail, say, until

HERE = os.path.dirname(os.path.abspath(__file__))


def outside():
    """Runs this test again inside a PID namespace and a session bus of its
    own; returns its status."""
    for program in ("orca", "speech-dispatcher"):
        if not shutil.which(program):
            print("FAIL: %s is not installed" % program, file=sys.stderr)
            return 1
    root = tempfile.mkdtemp()
    try:
        for folder in ("home", "run"):
            os.mkdir(os.path.join(root, folder), 0o700)
        namespace = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
        if os.geteuid() != 0:
            namespace += ["--user", "--map-root-user"]
        home = os.path.join(root, "home")
        # Set before the session bus starts, so the services it starts (the
        # accessibility bus, dconf) keep to these directories too.
        env = dict(os.environ, ORCA_TEST_INSIDE="1", ORCA_TEST_ROOT=root, HOME=home,
                   XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
                   XDG_CACHE_HOME=home + "/.cache", XDG_RUNTIME_DIR=root + "/run",
                   GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0")
        return subprocess.run(namespace + ["dbus-run-session", "--", sys.executable,
                                           os.path.abspath(__file__), *sys.argv[1:]],
                              env=env).returncode
    finally:
        shutil.rmtree(root, ignore_errors=True)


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

    def wait(self, since, pattern, timeout):
        """Waits until a line after line `since` matches the extended
        regular expression as a whole."""
        said = re.compile(pattern)
        until("Orca saying /%s/ after line %d" % (pattern, since),
              lambda: any(said.fullmatch(l) for l in self.lines()[since:])
              or Not("|".join(self.lines()[since:])), timeout, 0.02)


def inside():
    root = os.environ["ORCA_TEST_ROOT"]
    transcript = sys.argv[2] if len(sys.argv) > 2 else None
    with bingo.Game(sys.argv[1]) as game:
        d = game.d
        say("== speech-dispatcher with a silent output of its own")
        speechd = os.path.join(root, "speechd")
        os.makedirs(os.path.join(speechd, "modules"))
        os.makedirs(os.path.join(root, "speechd-log"))
        spoken = Speech(os.path.join(root, "spoken"))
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
        # play window's name go unsaid.
        d.launch(["orca"])
        spoken.wait(0, r"Screen reader on\.", 30)

        say("== the game, its calls sped up, with the screen-reader bridge on")
        env = {"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        # Under the sanitizers, whole stacks, so that the leak Qt's
        # screen-reader bridge leaves at exit is told apart from the game's
        # (lsan.supp).
        if os.environ.get("ASAN_OPTIONS"):
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
        # Calls 1.5 s apart, twice a player's pace: at 750 ms a loaded
        # machine left Orca behind, and it dropped a call.
        chooser = game.start(fast=True, speed=2, env=env, timeout=20)

        say("== the window and its focus are spoken, a list by its name, then Random")
        spoken.wait(0, r"Choose Numbers\.", 20)
        spoken.wait(0, r"Random push button\.", 10)
        mark = spoken.mark()
        d.keys(chooser, "Tab", "Tab", "Tab", pace=0.15)
        spoken.wait(mark, r"B, row 1 combo box\.", 10)
        mark = spoken.mark()
        d.keys(chooser, "Down")
        spoken.wait(mark, r"notification 1\.", 10)
        mark = spoken.mark()
        # The focused list tells its new pick (unless Random drew the same
        # one). Alt+R presses Random a moment later; the next list is read
        # once filled.
        game.keys_random(chooser)
        d.keys(chooser, "Tab")
        spoken.wait(mark, r"I, row 1 combo box\.", 10)
        spoken.wait(mark, r"(1[6-9]|2[0-9]|30)\.", 10)

        say("== Play: the play window and its focus, then the calls")
        mark = spoken.mark()
        d.keys(chooser, "alt+p")
        play = d.wait_window(game.play_title, 20)
        spoken.wait(mark, r"Play Bingo!", 10)
        spoken.wait(mark, r"END push button\.", 10)
        spoken.wait(mark, r"notification [BINGO] [0-9]{1,2}\.", 10)

        say("== marks, Pause and Play")
        marked = re.compile(r"notification [BINGO] [0-9]{1,2} marked\.")
        paused = []

        def pause_once():
            if not paused and any(marked.fullmatch(l) for l in spoken.lines()):
                mark = spoken.mark()
                d.keys(play, "alt+p")
                spoken.wait(mark, r"notification Paused\.", 10)
                mark = spoken.mark()
                d.keys(play, "alt+p")
                spoken.wait(mark, r"notification Playing\.", 10)
                paused.append(True)
        verdict = game.play_to_end(play, 150, 0.1, pause_once)
        say("verdict: %s" % verdict)
        spoken.wait(0, r"(You got Bingo!! You WON!|Computer gets  bingo, you lose\.)", 10)
        box = d.wait_window(verdict)
        d.keys(box, "Return")
        question = d.wait_window(game.question)
        spoken.wait(0, r"Play again\?", 10)

        say("== the board, read over AT-SPI")
        board = subprocess.run([sys.executable, os.path.join(HERE, "orca_board.py")],
                               capture_output=True, text=True, timeout=30)
        check(board.returncode == 0, "the board cannot be read: %s" % board.stderr)
        called = [int(n) for n in board.stdout.split()]
        say("called: %s" % " ".join(str(n) for n in sorted(called)))

        say("== No ends the game")
        d.keys(question, "alt+n")
        game.check_ended("No")
        speech = spoken.lines()
        if transcript:
            with open(transcript, "w") as f:
                f.write("".join(s + "\n" for s in speech))

    say("== what Orca said")
    wanted = ["Choose Numbers.", "Random push button.", "B, row 1 combo box.",
              "I, row 1 combo box.", "Play Bingo!", "END push button.", "notification Paused.",
              "notification Playing.", "alert %s." % verdict,
              "You got Bingo!! You WON!" if verdict == "Winner" else "Computer gets  bingo, you lose.",
              "alert Continue.", "Play again?", "notification 1."]
    wanted += ["notification %s %d." % (bingo.COLUMNS[(n - 1) // 15], n) for n in called]
    for text in wanted:
        check(text in speech, "Orca never said '%s'" % text)
    after = speech.index("I, row 1 combo box.") + 1
    check(after < len(speech) and re.fullmatch(r"(1[6-9]|2[0-9]|30)\.", speech[after]),
          "list I, row 1 was not read with its number")
    check(any(marked.fullmatch(s) for s in speech), "no mark was spoken")
    calls = sum(1 for s in speech if re.fullmatch(r"notification [BINGO] [0-9]{1,2}\.", s))
    if calls != len(called):
        fail("%d calls spoken, but %d numbers on the board" % (calls, len(called)))
    say("%d calls spoken, verdict '%s'" % (calls, verdict))


if os.environ.get("ORCA_TEST_INSIDE"):
    desktop.run(inside)
else:
    sys.exit(outside())
