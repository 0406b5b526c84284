# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A storm of real clicks and keys on both windows and on the boxes, sparing
only what ends the game: Exit, END, No, Alt+E, Alt+N, Alt+F4, and Space or
Enter unless the focus is known to be on Random or Pause. The game's clock
runs thirty times as fast, so games end during the storm. Afterwards the
game must still be running, show a sane set of windows, and play and end as
it should.
    storm.py PATH-TO-BINGO
BINGO_STORM_SEED replays a storm's events; BINGO_STORM_EVENTS sets how many.

Where Exit and END are comes from the geometry file the build writes; where
the boxes' buttons are (Qt draws them, no layout of the game's places them)
is read through AT-SPI from the box itself, on an accessibility bus of the
test's own."""
import os
import random
import sys
import time

import accessible
import bingo
import desktop
from desktop import Not, Rect, check, fail, say, until

CHOOSER, PLAY = bingo.CHOOSER, bingo.PLAY
# The winner's, the loser's and the question's, by their titles.
BOXES = bingo.Facts().boxes()
QUESTION = BOXES[2]
# A click this near a window may hit its frame, whose window menu has Close.
FRAME = 40
LETTERS = "abcdfghijklmopqrstuvwxyz"  # no Alt+E (END, Exit), no Alt+N (No)
# Tab reaches the player's card too, whose cursor the others move; Space and
# Enter there would daub, but from outside the focus is not known to be there.
PLAIN = ("Tab", "Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next", "Escape")
# The whole screen, for the clicks that land anywhere.
SCREEN = (1280, 1024)


class Storm:
    def __init__(self, game, reader, rng):
        self.game, self.d, self.reader, self.rng = game, game.d, reader, rng
        layout = game.layout
        self.titles = {CHOOSER: layout.title(CHOOSER), PLAY: layout.title(PLAY)}
        # The places a click must never reach, in each window's client area:
        # they count even while the window is hidden, since a window can
        # appear under a click already on its way.
        self.end = layout.control(PLAY, "cmdEnd").grown(2)
        self.exit = layout.control(CHOOSER, "cmdEnd").grown(2)
        # What a click may aim at: now and then a control, mostly anywhere.
        self.random_button = layout.control(CHOOSER, "cmdRandom")
        self.play_button = layout.control(CHOOSER, "cmdplay")
        self.lists = [c for name in bingo.LISTS for c in layout.array(CHOOSER, name)]
        self.pause = layout.control(PLAY, "cmdPause")
        self.cells = layout.cells(bingo.PLAYER_CELLS)
        self.card = layout.union(PLAY, bingo.PLAYER_CELLS).grown(4)
        self.geometry = {}     # Rect on the screen by window id, of every window seen
        self.last = {}         # the last Rect of each main window, by title
        self.buttons = {}      # the buttons of each box seen, by window id
        self.no = None         # the No button of "Continue", relative to the play window
        self.verdict_box = None  # the box of a game's outcome, relative to the play window
        self.boxes_seen = {}   # title by window id
        self.top, self.shown, self.box = {}, [], None
        self.clicks = self.keys = self.refused = self.enters = self.games = 0

    # -- what is on the screen

    def look(self):
        """The mapped windows of the game: `top` (id by title), `shown`
        (titles, the box last) and `box` (the box shown, if any)."""
        self.top, self.shown, self.box = {}, [], None
        wanted = set(self.titles.values()) | set(BOXES)
        for window, title in self.d.shown_windows():
            if title not in wanted:
                continue
            try:
                left, top = self.d.position(window)
                width, height = self.d.client_size(window)
            except (desktop.xerror.XError, TypeError):
                continue  # gone between the look and the question
            self.geometry[window] = Rect(left, top, width, height)
            self.top[title] = window
            if title in BOXES:
                self.box = title
            else:
                self.shown.append(title)
        if self.box:
            self.shown.append(self.box)

    def rect(self, title):
        return self.geometry[self.top[title]]

    def learn_box(self):
        """Reads the buttons of the box shown, once for each box window."""
        window = self.top[self.box]
        if window in self.buttons:
            return
        box = self.rect(self.box)
        buttons = self.reader.buttons(self.box, (box.x, box.y),
                                      present=lambda: self.d.viewable(window))
        if buttons is None:
            return  # answered by the event before, while it was read
        for name, button in buttons.items():
            check(Rect(0, 0, box.width, box.height).contains(button.cx, button.cy),
                  "'%s' reports its button %s at %r, outside its %dx%d"
                  % (self.box, name, button, box.width, box.height))
        self.buttons[window] = buttons
        play = self.last.get(self.titles[PLAY])
        if self.box != QUESTION and play and not self.no:
            # "Continue" opens where this box is, centred on the play window.
            self.verdict_box = Rect(box.x - play.x, box.y - play.y, box.width, box.height)
        if self.box == QUESTION:
            check("No" in buttons and "Yes" in buttons,
                  "'Continue' shows the buttons %s, not Yes and No" % sorted(buttons))
            play = self.last[self.titles[PLAY]]
            no = buttons["No"]
            moved = Rect(box.x - play.x + no.x, box.y - play.y + no.y, no.width, no.height)
            if self.no is None or repr(moved) != repr(self.no):
                say("'Continue': No at %r of the box, Yes at %r (AT-SPI)" % (no, buttons["Yes"]))
            self.no = moved

    def danger(self, x, y):
        """True when a point of the screen is somewhere a click ends the game."""
        play = self.last.get(self.titles[PLAY])
        if play:
            if self.end.contains(x - play.x, y - play.y):
                return True
            # Until "Continue" has been read, the whole of the box before
            # it, or before any box a generous part of the play window
            # round its middle, where the boxes open.
            no = (self.no.grown(8) if self.no else self.verdict_box.grown(8) if self.verdict_box
                  else Rect(play.width // 2 - 30, play.height // 2 - 80, 180, 140))
            if no.contains(x - play.x, y - play.y):
                return True
        chooser = self.last.get(self.titles[CHOOSER])
        return bool(chooser and self.exit.contains(x - chooser.x, y - chooser.y))

    def framed(self, x, y):
        return any(r.grown(FRAME).contains(x, y) for r in self.geometry.values())

    def aim(self, title):
        """A point of a window, relative to it: now and then a control."""
        r, rng = self.rect(title), self.rng
        point = (rng.randrange(r.width), rng.randrange(r.height))
        if rng.randrange(2):
            if title == self.titles[CHOOSER]:
                pick = rng.randrange(4)
                target = (self.random_button if pick == 0 else self.play_button if pick == 1
                          else rng.choice(self.lists))
                point = (target.cx, target.cy)
            elif title == self.titles[PLAY]:
                # Pause only now and then: each press starts the interval anew.
                target = self.pause if rng.randrange(16) == 0 else rng.choice(self.cells)
                point = (target.cx, target.cy)
            else:
                buttons = self.buttons[self.top[title]]
                button = buttons["Yes"] if title == QUESTION else buttons["OK"]
                point = (button.cx, button.cy)
        return point

    # -- the storm

    def alive(self, process):
        if process.poll() is not None:
            fail("the game ended during the storm (status %d)" % process.returncode)

    def run(self, process, events):
        # Space and Enter go only to Random or Pause, just pressed by a
        # click. That click must have found the windows as the event before
        # it left them (quiet: it could change no window), and the look
        # before the key must find them unchanged, with no box: a window
        # shown or hidden on the way would take the key to wherever its focus
        # is, END or Exit included.
        focus_safe, quiet, seen_at_click, was_playing = False, True, None, False
        rng = self.rng
        for self.n in range(1, events + 1):
            self.alive(process)
            # Between one window hidden and the next shown there is a moment
            # with neither, longer on a loaded machine.

            def shown():
                self.alive(process)
                self.look()
                return self.shown or Not("no window of the game shown")
            until("a window of the game", shown, 10, 0.05)
            for name in (CHOOSER, PLAY):
                title = self.titles[name]
                if title in self.top:
                    self.last[title] = self.rect(title)
            if self.box:
                self.boxes_seen[self.top[self.box]] = self.box
                self.learn_box()
            playing = self.titles[PLAY] in self.top
            if playing and not was_playing:
                self.games += 1
            was_playing = playing
            safe = focus_safe and self.shown == seen_at_click
            was_quiet, focus_safe, quiet = quiet, False, False

            if safe and rng.randrange(2):
                # Space or Enter presses Random or Pause again.
                self.d.keys(None, "space" if rng.randrange(2) else "Return", pace=0.01)
                self.keys += 1
                self.enters += 1
            elif rng.randrange(100) < 60:
                target = self.shown[-1]
                if rng.randrange(10) == 0:
                    target = self.shown[0]
                window = self.rect(target)
                x, y = self.aim(target)
                inside = True
                if rng.randrange(20) == 0:
                    inside = False
                    x, y = rng.randrange(SCREEN[0]), rng.randrange(SCREEN[1])
                    # The bare desktop only: a frame's window icon opens a menu with Close.
                    if self.framed(x, y):
                        self.refused += 1
                        continue
                else:
                    x, y = window.x + x, window.y + y
                if self.danger(x, y):
                    self.refused += 1
                    continue
                self.d.click_root(x, y)
                self.clicks += 1
                if not self.box and len(self.shown) == 1 and inside:
                    # Only the chooser's Play, a cell (which may win) or a
                    # box can change the windows.
                    px, py = x - window.x, y - window.y
                    if target == self.titles[CHOOSER]:
                        focus_safe = self.random_button.grown(-2).contains(px, py) and was_quiet
                        quiet = not self.play_button.grown(4).contains(px, py)
                    else:
                        focus_safe = self.pause.grown(-2).contains(px, py) and was_quiet
                        quiet = not self.card.contains(px, py)
                    seen_at_click = list(self.shown)
            else:
                if rng.randrange(2):
                    key = "alt+" + rng.choice(LETTERS)
                else:
                    key = rng.choice(PLAIN)
                self.d.keys(None, key, pace=0.01)
                self.keys += 1
                # Alt+P plays or pauses, Alt+Y answers Yes, Alt+O and Escape close a box.
                quiet = key in ("alt+p", "alt+y", "alt+o", "Escape")

    def summary(self):
        counts = ["%s %d" % (t, list(self.boxes_seen.values()).count(t)) for t in BOXES]
        say("%d clicks, %d keys (%d Space or Enter), %d clicks held back; %d games shown; "
            "boxes: %s" % (self.clicks, self.keys, self.enters, self.refused, self.games,
                           " ".join(counts)))

    # -- afterwards

    def settled(self, process):
        """The windows shown once they have stayed the same for half a second."""
        last = {"shown": None, "since": 0.0}

        def still():
            self.alive(process)
            self.look()
            if self.shown != last["shown"]:
                last["shown"], last["since"] = list(self.shown), time.monotonic()
                return Not(self.shown)
            return time.monotonic() - last["since"] >= 0.5 or Not("settling")
        until("the windows settled after the storm", still, 15, 0.05)
        return self.shown

    def focus_back(self, title):
        """A player who sees that the window they want is not the focused
        one clicks it, on a bare part of it, until the manager names it
        active. Says what was active instead. False when the active window
        is another of the game's, shown since the last look: look again."""
        window = self.top[title]
        game_titles = set(self.titles.values()) | set(BOXES)

        def other():
            """Another window of the game, shown since the look (a box of a
            game that ended meanwhile), that has taken the focus, as it should."""
            now = self.d.active_window()
            return (now is not None and now not in self.top.values() and self.d.viewable(now)
                    and self.d.title(now) in game_titles)
        active = self.d.active_window()
        if active == window:
            return True
        if other():
            say("'%s' is active, shown since the look for '%s'" % (self.d.title(active), title))
            return False
        if active is None:
            say("no window active; '%s' clicked" % title)
        else:
            state, viewable = self.d.window_state(active)
            say("'%s' clicked: the active window was 0x%x '%s' (%s, %s)"
                % (title, active, self.d.title(active), state,
                   "mapped" if viewable else "not mapped"))
        point = bare_point(self.game.layout, title, self.titles, self.buttons.get(window))

        def activated():
            if other():
                return "other"
            self.d.click(window, *point)
            try:
                self.d.wait_active(window, 1, "'%s' after a click" % title)
                return "it"
            except desktop.Timeout as seen:
                return Not(seen)
        return until("'%s' active after clicking it" % title, activated, 10) == "it"


def bare_point(layout, title, titles, buttons):
    """A point of a window on no control or button: the first corner, a few
    pixels in, that none of its controls covers."""
    rects = list(buttons.values()) if buttons else []
    for name, shown in titles.items():
        if shown == title:
            rects = [layout.control(name, c) for c in layout.windows[name]["controls"]]
    for point in ((3, 3), (3, 8), (8, 3)):
        if not any(r.grown(2).contains(*point) for r in rects):
            return point
    fail("no bare point on '%s'" % title)


def in_session(session):
    """The processes whose session is `session`."""
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                if desktop.process_stat(entry).session == session:
                    found.append(entry)
            except OSError:
                continue
    return found


def test(game):
    seed = int(os.environ.get("BINGO_STORM_SEED") or time.time_ns() % 1000000)
    events = int(os.environ.get("BINGO_STORM_EVENTS") or 1500)
    say("storm of %d events, BINGO_STORM_SEED=%d" % (events, seed))
    d = game.d
    d.session_bus()
    log_path = os.path.join(d.scratch, "bingo.log")
    storm = Storm(game, None, random.Random(seed))
    storm.n = 0
    try:
        # Its own session, so that anything it might leave behind can be
        # found; a fast clock, as Pause and every resume start the
        # interval anew.
        with open(log_path, "w") as log:
            game.start(fast=True, speed=30, env=accessible.ENVIRONMENT, timeout=60,
                       stdout=log, stderr=log, start_new_session=True)
        storm.reader = accessible.Reader()
        process = game.process
        storm.run(process, events)
        storm.summary()
        # Without an end of a game the storm would have missed the boxes.
        check(storm.boxes_seen, "no game ended during the storm")
        after(storm, game, process)
    except desktop.Failure:
        with open(log_path) as f:
            lines = f.readlines()[-40:]
        print("after %d events; the game said:\n%s" % (storm.n, "".join(lines)),
              file=sys.stderr, flush=True)
        raise


def after(storm, game, process):
    d = game.d
    chooser, play = storm.titles[CHOOSER], storm.titles[PLAY]
    # Settled, it shows one main window, with at most one box over the play window.
    shown = storm.settled(process)
    check(shown in ([chooser], [play]) or (len(shown) == 2 and shown[0] == play
                                           and shown[1] in BOXES),
          "windows shown after the storm: %s" % (shown or "none"))
    say("after the storm: %s" % " ".join(shown))

    # Then the game answers as it says: the boxes, Random and Play, and END.
    # A game running on may end first, so each round answers what is shown.
    played = False
    for _ in range(12):
        storm.look()
        title = next((t for t in (*BOXES, play, chooser) if t in storm.top), None)
        if title and not storm.focus_back(title):
            continue
        box = storm.box
        if box in BOXES[:2]:
            d.keys(storm.top[box], "Escape")
            d.wait_gone(box)
            continue
        if box == QUESTION:
            d.keys(storm.top[box], "alt+y")
            d.wait_gone(box)
            d.wait_window(chooser)
            continue
        if chooser in storm.top:
            # Escape first closes a list the storm may have left open.
            d.keys(storm.top[chooser], "Escape", "alt+r", "alt+p")
            d.wait_window(play)
            d.wait_gone(chooser)
            played = True
            continue
        check(play in storm.top, "no window to go on from: %s" % (storm.shown or "none"))
        d.keys(storm.top[play], "alt+e")
        # It ends, unless a box that came up just before took the keys.
        try:
            until("the game ending after Alt+E",
                  lambda: process.poll() is not None or game.has_verdict()
                  or Not(d.shown_titles()), 3)
        except desktop.Timeout as seen:
            say(str(seen))
        if process.poll() is not None:
            break
    status = d.wait_exit(process, 10)
    check(status == 0, "END gave exit status %d" % status)
    left = in_session(process.pid)
    check(not left, "left running in the game's session: %s" % left)
    say("%sEND: exit status 0, nothing left running"
        % ("Random and Play, then " if played else ""))


bingo.run(test)
