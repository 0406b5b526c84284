# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""The boxes of a game on native Wayland under weston's desktop shell, in one
of the game's languages, where Qt draws the title bars: each box's title is
whole in Qt's title bar, centred and ending before the bar's buttons (a
narrow box once showed "Continu"). A game is
played from the keyboard in that language, by its access keys, and ended
by No.
    wayland_titles.py PATH-TO-BINGO LANGUAGE TRANSLATIONS-FOLDER"""
import os
import sys
import xml.etree.ElementTree as ElementTree

import bingo
import desktop
from desktop import Not, Rect, check, until
from wayland_log import typed
import compositors
import wayland_log
from wayland_native import FRAME_LEFT, FRAME_TOP, SPEED, Screen, say

# Qt's title bar: the title is clipped this far from the bar's right-hand
# end (the frame, the buttons' margin, three buttons and their spacing, and
# the spacing before them); its ink lies where it differs from the bar.
TITLE_CLIP = FRAME_LEFT + 8 + 3 * 18 + 2 * 5 + 5
# It draws the game's icon at its left-hand end, a 22 px square with the
# spacing before and after it, and the title only after that.
TITLE_START = FRAME_LEFT + 5 + 22 + 5
INK = 60


def catalogue(folder, language):
    """The game's texts in `language` ("en" the game's own), for the access
    keys: (context, English) -> translation."""
    texts = {}
    if language != "en":
        root = ElementTree.parse(os.path.join(folder, "bingo_%s.ts" % language)).getroot()
        for context in root.iter("context"):
            # The class's name, whatever namespace it is in.
            name = context.findtext("name").rpartition("::")[2]
            for message in context.iter("message"):
                texts[(name, message.findtext("source"))] = message.findtext("translation")

    def text(context, source):
        if language == "en":
            return source
        check((context, source) in texts,
              "bingo_%s.ts has no text '%s' of %s" % (language, source, context))
        return texts[(context, source)]
    return text


def access_key(caption):
    return "alt+" + caption[caption.index("&") + 1].lower()


def title_ink(image, width):
    """The first and last columns of the title's ink on a bar `width` wide,
    up to where the title is clipped."""
    columns = []
    for x in range(TITLE_START, width - TITLE_CLIP):
        for y in range(4, FRAME_TOP - 4):
            # The bar is shaded from top to bottom only: its colour in this
            # row is that at the frame's inner edge.
            background = image.pixel(FRAME_LEFT + 1, y)
            if sum(abs(a - b) for a, b in zip(image.pixel(x, y), background)) > INK:
                columns.append(x)
                break
    return (columns[0], columns[-1]) if columns else None


def check_box(screen, log, title):
    """The box titled `title` has its title whole. (Where it opens is
    weston's choice: a place at random on the screen, whatever its parent.)"""
    surface, (x, y) = screen.locate(title)
    width, height = until("'%s' drawn" % title, lambda: log.size(surface), 5)

    def whole():
        bar = screen.host.grab(screen.window, Rect(x, y, width, FRAME_TOP))
        if bar is None:
            return Not("no picture")
        ink = title_ink(bar, width)
        if ink is None:
            return Not("no title drawn on a bar %d wide" % width)
        left, right = ink
        # Centred: as much bar before its first ink as after its last, but
        # for the glyphs' own side bearings.
        before, after = left, width - 1 - right
        if right >= width - TITLE_CLIP - 1 or abs(before - after) > 4:
            if os.environ.get("BINGO_SHOTS"):
                bar.save_png(os.path.join(os.environ["BINGO_SHOTS"], "title.png"))
            return Not("its ink from column %d to %d of %d: %d before it, %d after (clipped "
                       "at %d)" % (left, right, width, before, after, width - TITLE_CLIP))
        return True
    until("'%s' titled whole in Qt's title bar" % title, whole, 5, 0.1)
    say("'%s' titled whole" % title)


def test():
    program, language, folder = sys.argv[1:4]
    texts = catalogue(folder, language)
    with desktop.Desktop() as host, compositors.Weston(host) as weston, \
            bingo.Game(program, on=host) as game:
        game.speak(language)
        chooser, play = game.chooser_title, game.play_title
        winner, loser, question = game.winner, game.loser, game.question
        path = os.path.join(host.scratch, "wayland.log")
        log = wayland_log.WaylandLog(path)
        env = dict(weston.session(), QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client",
                   LANGUAGE=language, QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=str(100 * SPEED),
                   **desktop.faster(SPEED))
        # As in wayland_native.py: Qt 6.4's Wayland plugins leave what the
        # leak check finds at exit; the other checks stay on.
        if "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
        with open(path, "w") as err:
            game.process = host.launch([game.program], env=env, stderr=err)
        screen = Screen(host, game, log)

        say("== %s: '%s'" % (language, chooser))
        log.wait_keyboard(chooser)
        screen.locate(chooser)

        # Random, and Play only once the card it fills is drawn whole: a Play
        # that overtakes the fill finds a blank card and does nothing.
        size = game.layout.size(bingo.CHOOSER)
        card = host.wait_still(screen.window, screen.client(chooser, size), 5, "the blank card")
        typed(log, chooser, host, access_key(texts("frmChooseNum", "&Random")))
        host.wait_change(screen.window, screen.client(chooser, size), card, 10,
                         "Random filling the card")
        host.wait_still(screen.window, screen.client(chooser, size), 5, "the filled card")

        typed(log, chooser, host, access_key(texts("frmChooseNum", "&Play")))
        until("a game begun", lambda: log.surface(play), 15)
        verdict = until("the box of the outcome", lambda: next(
            (t for t in (winner, loser) if log.surface(t)), None), 60, 0.1)
        check_box(screen, log, verdict)
        typed(log, verdict, host, "Return")
        until("'%s'" % question, lambda: log.surface(question), 15)
        check_box(screen, log, question)
        typed(log, question, host, access_key(texts("DesktopServices", "&No")))
        game.check_ended("No at '%s' on native Wayland, in %s" % (question, language))


desktop.run(test)
