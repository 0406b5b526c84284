# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The caller's voice of the real program, heard where it goes: a
speech-dispatcher of the test's own that writes down every text it is
given. With --voice every call of a whole game reaches it once, as a caller
says it ("B, 7"), in the game's language, and the screen reader is not told
it too; with no speech-dispatcher to reach, one line says so and the game
plays on silently. With `orca`, the same game with Orca running.
    voice.py PATH-TO-BINGO [orca]"""
import os
import re
import subprocess
import sys

import bingo
import desktop
import speech
from desktop import check, say

HERE = os.path.dirname(os.path.abspath(__file__))
WITH_ORCA = sys.argv[2:] == ["orca"]
FACTS = bingo.Facts()
# A call in the caller's words, and as the screen reader is told one.
CALLER = r"([%s]), ([0-9]{1,2})" % FACTS.letters
NOTICE = r"notification ([%s]) ([0-9]{1,2})\." % FACTS.letters
# The screen-reader bridge on, so that the board can be read over AT-SPI.
READABLE = {"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
# Under the sanitizers, whole stacks, so that what Qt's speech-dispatcher
# plugin leaves unfreed in libspeechd is told apart from the game's
# (lsan.supp).
WHOLE_STACKS = ({"ASAN_OPTIONS": os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"}
                if os.environ.get("ASAN_OPTIONS") else {})


def called_on_board():
    """The numbers on the board, read over AT-SPI as a screen reader reads
    them."""
    result = subprocess.run([sys.executable, os.path.join(HERE, "orca_board.py"), "board"],
                            capture_output=True, text=True, timeout=30)
    check(result.returncode == 0, "the board cannot be read: %s" % result.stderr)
    return sorted(int(n) for n in result.stdout.split())


def no_speech_dispatcher(game, root):
    say("== --voice where no speech-dispatcher answers: one line, a silent game")
    printed = os.path.join(root, "no-voice.err")
    with open(printed, "w") as err:
        game.start(fast=True, speed=5, args=["--voice"], stderr=err,
                   env=dict(WHOLE_STACKS, SPEECHD_ADDRESS="unix_socket:" + os.path.join(root, "none.sock")))
        play = game.deal()
        box = game.play_to_end(play, 120)
        game.d.keys(game.d.wait_window(box), "Return")
        game.d.keys(game.d.wait_window(game.question), "alt+n")
        game.check_ended("No, after a game without a voice")
    with open(printed, errors="replace") as f:
        lines = f.read().splitlines()
    say("printed: %s" % lines)
    check(len(lines) == 1, "not one line but %d: %s" % (len(lines), lines))
    check(lines[0].startswith("bingo: ") and "speech-dispatcher" in lines[0],
          "the line does not say that speech-dispatcher is missing: %s" % lines[0])


def same_language(tag, language):
    """Whether speech-dispatcher's language tag (BCP 47, from Qt maybe with
    its script: "de-latn-de") is of the game's language ("de", "pt_BR")."""
    return tag.lower().split("-")[0] == language.lower().split("_")[0]


def game_with_voice(game, record, since):
    """A whole game with --voice; checks what reached speech-dispatcher from
    its first call to its end. Returns the calls heard."""
    game.speak("en")
    game.start(fast=True, speed=2, args=["--voice"], env=dict(READABLE, **WHOLE_STACKS, LANGUAGE="en"),
               timeout=20)
    play = game.deal(20)
    box = game.play_to_end(play, 240)
    game.d.keys(game.d.wait_window(box), "Return")
    question = game.d.wait_window(game.question)
    board = called_on_board()
    say("called: %s" % " ".join(map(str, board)))

    def caller_calls():
        return [(lang, m) for lang, m in
                ((lang, re.fullmatch(CALLER, text)) for lang, text in record.entries()[since:]) if m]
    # The last call may still be on its way when the box opens.
    desktop.until("every call spoken",
                  lambda: len(caller_calls()) >= len(board) or desktop.Not(caller_calls()), 10)
    calls = caller_calls()
    heard = [int(m.group(2)) for _, m in calls]
    check(len(set(heard)) == len(heard), "a call spoken twice: %s" % heard)
    check(sorted(heard) == board, "calls spoken %s, but the board holds %s" % (heard, board))
    for lang, m in calls:
        check(m.group(1) == FACTS.letter(int(m.group(2))),
              "'%s' spoken with another column's letter" % m.group(0))
        check(same_language(lang, "en"), "'%s' spoken in '%s', not English" % (m.group(0), lang))
    told = [text for text in record.texts()[since:] if re.fullmatch(NOTICE, text)]
    check(not told, "calls told to the screen reader as well: %s" % told)
    game.d.keys(question, "alt+n")
    game.check_ended("No")
    return heard


def voice_of_the_language(game, record, language):
    """The first call of a game in `language`, said in its voice."""
    game.speak(language)
    since = record.mark()
    chooser = game.start(args=["--voice"], env=dict(WHOLE_STACKS, LANGUAGE=language),
                         timeout=20)
    # By clicks: the access keys are the language's own.
    game.click_control(chooser, bingo.CHOOSER, "cmdRandom")
    game.click_control(chooser, bingo.CHOOSER, "cmdplay")
    play = game.d.wait_window(game.play_title, 20)
    lang, text = record.wait(since, CALLER, 20)
    say("in %s: '%s' spoken in '%s'" % (language, text, lang))
    check(same_language(lang, language), "'%s' spoken in '%s', not %s" % (text, lang, language))
    game.click_control(play, bingo.PLAY, "cmdEnd")
    game.check_ended("END")


def inside():
    root = os.environ[speech.INSIDE]
    record = speech.Record(os.path.join(root, "spoken"))
    try:
        with bingo.Game(sys.argv[1]) as game:
            if not WITH_ORCA:
                no_speech_dispatcher(game, root)
            say("== speech-dispatcher that writes down what it is given")
            os.environ["SPEECHD_ADDRESS"] = speech.start_speech_dispatcher(
                game.d, root, record, ("en", "de", "pt-BR"))
            if WITH_ORCA:
                say("== Orca, never with --replace")
                game.d.launch(["orca"])
                record.wait(0, r"Screen reader on\.", 30)
            # The accessibility bus up before the game, as a desktop has it,
            # so that the board can be read over it.
            subprocess.run([sys.executable, "-c", "import pyatspi; pyatspi.Registry.getDesktop(0)"],
                           check=True, timeout=30)
            say("== a whole game with the caller's voice")
            heard = game_with_voice(game, record, record.mark())
            say("%d calls spoken once each in the caller's words" % len(heard))
            if not WITH_ORCA:
                for language in ("de", "pt_BR"):
                    say("== the caller's voice in '%s'" % language)
                    voice_of_the_language(game, record, language)
    finally:
        if len(sys.argv) > 3:
            with open(sys.argv[3], "w") as f:
                f.write("".join("%s\t%s\n" % e for e in record.entries()))


if os.environ.get(speech.INSIDE):
    desktop.run(inside)
else:
    sys.exit(speech.own_session(__file__, ["speech-dispatcher"] + (["orca"] if WITH_ORCA else [])))
