# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The real program on a private desktop picks its language from the locale
as a desktop session hands it over (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
and a German player plays a whole game in German: the German access keys
deal, play and answer "Noch einmal spielen?" with Ja, and Ende leaves.
    session_locale.py PATH-TO-BINGO [FOLDER]   (pictures of the German game to FOLDER)"""
import os
import sys

import bingo
from desktop import check, say

LOCALE = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")

# The language each locale gives: the chooser's title in it is the sign.
CASES = [
    ("de", "LANG=de_DE.UTF-8"),
    ("de", "LANG=de_AT.UTF-8"),
    ("fr", "LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8"),
    ("es", "LANGUAGE=es_ES:de LANG=de_DE.UTF-8"),
    ("it", "LC_MESSAGES=it_IT.UTF-8 LANG=C.UTF-8"),
    ("nl", "LANG=nl_NL.UTF-8"),
    ("pt_BR", "LANG=pt_BR.UTF-8"),
    ("en", "LANG=pt_PT.UTF-8"),
    ("en", "LANG=sv_SE.UTF-8"),
    ("de", "LANGUAGE=sv_SE:de_DE LANG=sv_SE.UTF-8"),
    ("en", "LANGUAGE=en_GB:de_DE LANG=de_DE.UTF-8"),
    ("en", "LANG=C.UTF-8"),
]
# Languages the game lacks, which the cases above expect to give English.
LACKING = ("sv", "pt")


def settings(words):
    return dict(word.split("=", 1) for word in words.split())


def test(game):
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    d, facts = game.d, game.facts
    for language in LACKING:
        check(language not in facts.languages,
              "%s is one of the game's languages now: the cases need another it lacks"
              % language)
    for language in facts.languages:
        check(any(case == language for case, _ in CASES),
              "no locale of CASES gives %s, one of the game's languages" % language)

    def shoot(window, name):
        if shots:
            d.save(window, os.path.join(shots, name + ".png"))

    say("== the locale picks the language")
    for language, variables in CASES:
        title = facts.texts(language)[bingo.CHOOSER]
        chooser = game.start(env=settings(variables), unset=LOCALE, title=title)
        say("%s: '%s'" % (variables, title))
        game.click_control(chooser, bingo.CHOOSER, "cmdEnd")
        game.check_ended("Exit under %s" % variables)

    say("== a whole game in German")
    game.speak("de")
    chooser = game.start(fast=True, env=settings("LANG=de_DE.UTF-8"), unset=LOCALE)
    d.pointer_away()
    # Zufällig, then Los!: the English Alt+R and Alt+P would do nothing here.
    d.keys(chooser, "alt+z")
    # The card filled answers Zufällig: a blank card is as still as a full one.
    game.wait_card_filled(chooser, "the card filled by Zufällig")
    shoot(chooser, "choose-de")
    d.keys(chooser, "alt+l")
    play = d.wait_window(game.play_title)
    game.wait_first_call(play, 5, "no call in the German game")
    shoot(play, "play-de")
    verdict = game.play_to_end(play)
    say("verdict: %s" % verdict)
    box = d.wait_window(verdict)
    shoot(box, "verdict-de")
    # OK is Qt's own, "OK" in German too.
    question = game.click_ok(box, game.question)
    shoot(question, "question-de")
    # The English Alt+Y answers nothing; Alt+A is Ja (J&a: an underline
    # under the J would vanish into its hook).
    d.keys(question, "alt+y")
    d.stays(game.question, 1)
    check(not d.has_window(game.chooser_title), "Alt+Y answered the German question")
    d.keys(question, "alt+a")
    chooser = d.wait_window(game.chooser_title)
    d.wait_gone(game.question, 5)
    d.keys(chooser, "alt+e")
    game.check_ended("Ende after a German game")


bingo.run(test)
