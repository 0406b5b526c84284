# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""What the desktop tests know of the game and the moves a player makes:
start it, fill a card, Play, mark cells, answer the boxes, play to the end.
Where a control is comes from the geometry file the build writes from the
windows' own layout tables (`Layout`), and so do the game's facts: the time
between calls, the columns, the languages and the titles of the windows and
boxes in each (`Facts`); how a marked cell or an empty call
display looks is read from the X server. The game itself reports nothing.

    import bingo, desktop
    def test():
        with bingo.Game(sys.argv[1]) as game:   # on a desktop of its own
            chooser = game.start(fast=True)
            play = game.deal()
            verdict = game.play_to_end(play)
            ...
    desktop.run(test)
"""

import json
import os
import re
import sys

import desktop
from desktop import Not, Rect, check, fail, until

CHOOSER = "frmChooseNum"
PLAY = "frmPlayGame"
# The control arrays of each column, by window.
LISTS = ("cboB", "cboI", "cboN", "cboG", "cboO")
PLAYER_CELLS = ("lblbigbno", "lblbigino", "lblbignno", "lblbiggno", "lblbigono")
COMPUTER_CELLS = ("lblCpuB", "lblcpuI", "lblcpun", "lblcpug", "lblcpuo")
BOARD_ROWS = ("lblBno", "lblIno", "lblNNO", "lblgno", "lblOno")
HEADERS = ("lblB", "lblI", "lblN", "lblG", "lblO")
# The rows of the player's card that no box of the outcome covers. Every
# window manager tried puts the box over rows 0 and 1, and metacity,
# mutter and kwin its OK button over row 0: a round of clicks still going
# as the box opens would answer it there before anyone saw it.
UNCOVERED_ROWS = (2, 3, 4)

# The dark pixels in a list's field that say it shows a number: the
# narrowest, "1", has about 18, a blank field none.
INK = 6

# The calls come this many times as fast under libfaketime (`spacing`).
SPEED = 10


def geometry_path(build=None):
    """The generated geometry file: BINGO_GEOMETRY when set (CTest sets it),
    otherwise geometry.json in the build folder given."""
    path = os.environ.get("BINGO_GEOMETRY") or (build and os.path.join(build, "geometry.json"))
    check(path and os.path.exists(path),
          "no geometry file (BINGO_GEOMETRY=%r; build %r)" % (os.environ.get("BINGO_GEOMETRY"), build))
    return path


def load(path=None):
    """The whole generated file, read once for each path."""
    path = os.path.realpath(path or geometry_path())
    if path not in _loaded:
        with open(path) as f:
            _loaded[path] = json.load(f)
    return _loaded[path]


_loaded = {}


class Facts:
    """What the game's own code says, as the build wrote it beside the
    geometry: `interval`, the seconds between two calls; `columns`, each
    column's letter and numbers; `languages`, the catalogues' names ("de",
    "pt_BR"); and by language ("en" for English) the windows' titles and the
    boxes at a game's end."""

    def __init__(self, path=None):
        whole = load(path)
        self.interval = whole["callInterval"] / 1000
        self.columns = [(c["letter"], c["numbers"]) for c in whole["columns"]]
        self.letters = "".join(letter for letter, _ in self.columns)
        self.languages = whole["languages"]
        self._texts = whole["texts"]

    def letter(self, number):
        """The letter of the column that holds `number`."""
        return next(letter for letter, numbers in self.columns if number in numbers)

    def texts(self, language="en"):
        check(language in self._texts, "the geometry file has no texts in %r" % language)
        return self._texts[language]

    def boxes(self, language="en"):
        """The titles of the winner's box, the loser's and the question's."""
        t = self.texts(language)
        return t["won"]["title"], t["lost"]["title"], t["again"]["title"]

    def spacing(self, speed=SPEED):
        """The seconds between two calls with the clock `speed` times as fast."""
        return self.interval / speed


class Layout:
    """The pixel geometry of both windows at a scale of 1, from the file the
    build generates: controls by name ("cmdplay", "cboB(0)"), relative to
    the window's client area."""

    def __init__(self, path=None, scale=1):
        self.path = path or geometry_path()
        self.windows = load(self.path)["windows"]
        self.scale = scale

    def _scaled(self, c):
        s = self.scale
        return Rect(round(c["x"] * s), round(c["y"] * s), round(c["width"] * s),
                    round(c["height"] * s), round(c["cx"] * s), round(c["cy"] * s))

    def control(self, window, name):
        controls = self.windows[window]["controls"]
        check(name in controls, "the geometry file has no control %s on %s" % (name, window))
        return self._scaled(controls[name])

    def array(self, window, name):
        """The members of a control array, in the order of their indices."""
        members = []
        for key in self.windows[window]["controls"]:
            match = re.fullmatch(re.escape(name) + r"\((\d+)\)", key)
            if match:
                members.append((int(match.group(1)), key))
        check(members, "the geometry file has no control array %s on %s" % (name, window))
        return [self.control(window, key) for _, key in sorted(members)]

    def union(self, window, names):
        """The smallest rectangle round these controls and arrays."""
        rects = []
        for name in names:
            if name in self.windows[window]["controls"]:
                rects.append(self.control(window, name))
            else:
                rects += self.array(window, name)
        whole = rects[0]
        for r in rects[1:]:
            whole = whole.union(r)
        return whole

    def size(self, window):
        w = self.windows[window]
        return (round(w["width"] * self.scale), round(w["height"] * self.scale))

    def title(self, window):
        return self.windows[window]["title"]

    # The regions the tests look at.
    def grid(self):
        """The card's lists on "Choose Numbers", with a pixel round them."""
        return self.union(CHOOSER, LISTS).grown(1)

    def display(self):
        """The call display of "Play Bingo!", its white frame included."""
        return self.control(PLAY, "lblNumX")

    def display_inside(self):
        return self.display().grown(-4)

    def board(self):
        return self.union(PLAY, BOARD_ROWS)

    def headers(self):
        return self.union(CHOOSER, HEADERS).grown(2)

    def cells(self, arrays):
        """The cells of a card, column by column."""
        return [cell for name in arrays for cell in self.array(PLAY, name)]


# What play_to_end's rounds end on when the caller has seen enough.
_ENOUGH = object()


class Game:
    """The program under test on a desktop of its own (or on `on`, a
    desktop.Desktop the caller runs). Use it as a context manager."""

    def __init__(self, program, manager="openbox", on=None, layout=None):
        self.program = os.path.realpath(program)
        self.d = on or desktop.Desktop(manager)
        self._own_desktop = on is None
        self.layout = layout or Layout()
        self.facts = Facts(self.layout.path)
        self.process = None
        self.speak("en")

    def speak(self, language):
        """Looks for the windows and boxes by their titles in `language`,
        the one the game is to be started in."""
        texts = self.facts.texts(language)
        self.winner, self.loser, self.question = self.facts.boxes(language)
        self.chooser_title = texts[CHOOSER]
        self.play_title = texts[PLAY]

    def __enter__(self):
        if self._own_desktop:
            self.d.start()
        return self

    def __exit__(self, *_):
        if self._own_desktop:
            self.d.stop()

    # -- starting and ending

    def start(self, fast=False, speed=SPEED, env=None, unset=(), args=(), title=None,
              timeout=10, **popen):
        """Starts the game, its clock sped up `speed` times when `fast`, with
        `env` added to its environment and the names in `unset` taken out,
        and returns "Choose Numbers" (or the window titled `title`) once
        shown."""
        # On this desktop whatever the caller's environment says.
        environment = {"QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": self.d.scratch}
        if fast:
            environment.update(desktop.faster(speed))
        for name in unset:
            environment.pop(name, None)
        environment.update(env or {})
        self.process = self.d.launch([self.program, *args], env=environment, unset=unset, **popen)
        self.chooser = self.d.wait_window(title or self.chooser_title, timeout)
        return self.chooser

    def check_ended(self, what):
        """Fails unless the game has ended with status 0 and left nothing."""
        status = self.d.wait_exit(self.process)
        check(status == 0, "%s: exit status %d, not 0" % (what, status))
        self.d.check_gone(self.process, self.program)

    def check_frame(self, window, name):
        """The frame the design gives: the fixed size, no minimise, maximise
        or close offered; and the task bar's and the pager's entries the
        desktop's window switching needs to find the window."""
        size = self.layout.size(name)
        got = self.d.client_size(window)
        check(got == size, "client size %s, not %s" % (got, size))
        hints = self.d.size_hints(window)
        check(hints == (size, size), "size hints (min, max) %s, not fixed at %s" % (hints, size))
        functions = self.d.motif_functions(window)
        # 8 minimise, 16 maximise, 32 close: none may be offered.
        check(not functions & 56, "_MOTIF_WM_HINTS still grants functions %d of "
              "minimise/maximise/close" % (functions & 56))
        skips = [s for s in self.d.net_wm_state(window) if "_SKIP_" in s]
        check(not skips, "_NET_WM_STATE keeps the window from the desktop's switching: %s" % skips)
        self.check_icon(window)

    def check_icon(self, window):
        """The game's icon in _NET_WM_ICON, where a switcher looks for it:
        every picture in it is one the build drew at that size, pixel for
        pixel, and the sizes a switcher draws (16 to 48) are all there."""
        value = self.d.property(window, "_NET_WM_ICON")
        check(value, "no _NET_WM_ICON: a switcher shows no icon of the game")
        value, sizes = list(value), []
        while value:
            check(len(value) >= 2 and len(value) >= 2 + value[0] * value[1],
                  "_NET_WM_ICON ends inside a picture")
            size, pixels = (value[0], value[1]), value[2:2 + value[0] * value[1]]
            del value[:2 + size[0] * size[1]]
            path = os.environ["BINGO_ICON"] % size
            check(os.path.exists(path), "_NET_WM_ICON holds a %dx%d picture, a size the build "
                  "draws none of" % size)
            drawn, expected = desktop.read_png_argb(path)
            check(drawn == size and pixels == expected,
                  "the %dx%d picture in _NET_WM_ICON is not the game's icon" % size)
            sizes.append(size)
        missing = [s for s in (16, 32, 48) if (s, s) not in sizes]
        check(not missing, "_NET_WM_ICON lacks the icon at %s" % missing)

    # -- "Choose Numbers"

    def click_control(self, window, name, control):
        """A real click at the centre of a control, by its name in the layout."""
        c = self.layout.control(name, control)
        self.d.click(window, c.cx, c.cy)

    def keys_random(self, chooser, key="alt+r"):
        """Alt+R typed into whatever has the focus, which must be this
        chooser, and the card filling."""
        blank = self.d.wait_still(chooser, self.layout.grid(), 5, "the blank card")
        self.d.keys(chooser, key)
        # An access key clicks its button only when the press has been shown a while.
        self.d.wait_change(chooser, self.layout.grid(), blank, 5, "%s filling the card" % key)

    def lists_showing(self, image):
        """The card's lists on "Choose Numbers" that show a number: dark ink
        in a list's field, left of its arrow, where a blank list has none."""
        shown = []
        for name in LISTS:
            for index, c in enumerate(self.layout.array(CHOOSER, name)):
                field = Rect(c.x + 3, c.y + 3, c.width * 11 // 20 - 3, c.height - 6)
                dark = field.width * field.height - image.white_pixels(field, 0.5)
                if dark >= INK:
                    shown.append("%s(%d)" % (name, index))
        return shown

    def wait_card_filled(self, chooser, what, timeout=5):
        """Waits until every list of the card shows a number: a blank card
        is as still as a full one, so only the numbers say that Random has
        been answered."""
        lists = sum(len(self.layout.array(CHOOSER, name)) for name in LISTS)

        def filled():
            image = self.d.grab(chooser)
            if image is None:
                return Not("no picture of the chooser")
            shown = self.lists_showing(image)
            return len(shown) == lists or Not("%d of %d lists show a number" % (len(shown), lists))
        return until(what, filled, timeout)

    def keys_play(self, chooser, what, key="alt+p"):
        """Alt+P typed into this chooser; "Play Bingo!" must open and take
        the focus. Returns it."""
        self.d.keys(chooser, key)
        self.play = self.d.wait_window(self.play_title)
        self.d.wait_active(self.play, 5, what)
        return self.play

    def deal(self, timeout=10):
        """Random then Play from the keyboard, typed into the window that has
        the focus; returns the play window."""
        self.d.keys(self.chooser, "alt+r", "alt+p")
        self.play = self.d.wait_window(self.play_title, timeout)
        return self.play

    # -- "Play Bingo!"

    def pause_button(self):
        return self.layout.control(PLAY, "cmdPause")

    def press_pause(self, play, what="Alt+P on Pause"):
        """Alt+P on Pause (or Play): waits until the button shows its new
        caption and has settled."""
        button = self.d.wait_still(play, self.pause_button(), 5, "the Pause button")
        self.d.keys(play, "alt+p")
        self.d.wait_change(play, self.pause_button(), button, 5, what)
        return self.d.wait_still(play, self.pause_button(), 5, "the button after %s" % what)

    def card_states(self, image, arrays=PLAYER_CELLS):
        """A cell shows its number on a light face (brightness about 0.6); a
        marked one is hidden, and the dark picture behind it shows (about
        0.2). A letter a cell, column by column: o shown, x marked."""
        return "".join("o" if image.brightness(cell) > 0.4 else "x"
                       for cell in self.layout.cells(arrays))

    def player_states(self, play):
        image = until("a picture of the play window", lambda: self.d.grab(play), 5)
        return self.card_states(image)

    def display_state(self, image):
        """The call display: "empty" when its white frame is drawn with
        nothing inside, "call" with a number inside, "unpainted" otherwise."""
        frame = image.white_pixels(self.layout.display())
        inside = image.white_pixels(self.layout.display_inside())
        if inside > 30:
            return "call"
        if frame - inside > 200 and inside < 5:
            return "empty"
        return "unpainted"

    def wait_first_call(self, play, timeout, why="no number called"):
        def called():
            image = self.d.grab(play)
            state = image and self.display_state(image)
            return state == "call" or Not(state)
        until(why, called, timeout, 0.02)

    def wait_call(self, play, old):
        """Waits for the next call: the display changes from the picture `old`."""
        return self.d.wait_change(play, self.layout.display(), old, 5, "the next call")

    def cell_points(self, rows=range(5)):
        """The centre of each of the player's cells in these rows, column by
        column."""
        return [(cell.cx, cell.cy) for name in PLAYER_CELLS
                for row, cell in enumerate(self.layout.array(PLAY, name)) if row in rows]

    def click_cells(self, play, rows=range(5)):
        """Clicks each of the player's cells in these rows once."""
        self.d.clicks(play, self.cell_points(rows))

    def has_verdict(self):
        return self.d.has_window(self.winner) or self.d.has_window(self.loser)

    def verdict(self):
        """The title of the box of the game's outcome shown, if any."""
        for title in (self.winner, self.loser):
            if self.d.has_window(title):
                return title
        return None

    def wait_verdict(self, timeout=30):
        """Waits, clicking nothing, for the box "Winner" or "Loser"; returns
        its title and its window."""
        verdict = until("a winner", lambda: self.verdict() or Not(self.d.shown_titles()), timeout,
                        0.05)
        return verdict, self.d.wait_window(verdict)

    def play_to_end(self, play, timeout=60, enough=None):
        """Plays on, a round of clicks on the player's cells after another,
        until the box "Winner" or "Loser" opens; returns its title once that
        box has the focus. Given `enough`, asked after each round, the play
        also stops when it returns a true value, and then returns None."""
        def ended():
            check(not self.d.has_window(self.question),
                  "'%s' opened with no winner's box" % self.question)
            if self.process is not None and self.process.poll() is not None:
                fail("the game ended (status %d) before a box of its outcome"
                     % self.process.returncode)
            verdict = self.verdict()
            if verdict:
                return verdict
            self.click_cells(play, UNCOVERED_ROWS)
            if enough is not None and enough():
                return _ENOUGH
            return Not(self.d.shown_titles())
        verdict = until("a winner", ended, timeout, 0.05)
        if verdict is _ENOUGH:
            return None
        check(not self.d.has_window(self.question),
              "'%s' is open beside the winner's box" % self.question)
        # A click on the play window just as the box opens can take the focus
        # from the box, as a player's would; the player then clicks the box.
        # That the box takes the focus as it opens is e2e_focus's to show,
        # with no click on the way.
        box = self.d.wait_window(verdict)
        try:
            self.d.wait_active(box, 1)
        except desktop.Timeout:
            self.d.click(box, 4, 4)
        return verdict

    def play_a_game(self):
        """A sped-up game from its start: Random, Play, the cells clicked
        until the outcome shows. Returns the play window, the outcome's
        title and its box."""
        self.start(fast=True)
        play = self.deal()
        verdict = self.play_to_end(play)
        desktop.say("verdict: %s" % verdict)
        return play, verdict, self.d.wait_window(verdict)

    def answer_box(self, box, next_title, press, how):
        """Answers the winner's or the loser's box by `press()` until the
        window `next_title` shows; returns it. On a loaded machine an answer
        can come to nothing; a player who sees nothing happen answers again,
        but only while the box is still there: Return on the question that
        follows would be Yes."""
        def shown():
            window = self.d.find_window(next_title)
            if window:
                return window
            if self.d.client_size(box):
                try:
                    press()
                except desktop.xerror.XError:
                    pass  # the box went between the look and the answer
            try:
                return until("'%s' after %s" % (next_title, how),
                             lambda: self.d.find_window(next_title), 2)
            except desktop.Timeout:
                return Not(self.d.shown_titles())
        return until("a window '%s' after %s" % (next_title, how), shown, 10)

    def click_ok(self, box, next_title):
        """Clicks OK on the outcome's box until `next_title` shows."""
        def click():
            size = self.d.client_size(box)
            # OK is the box's only button, Qt's own, at its bottom right-hand
            # corner: it is no control of the game's layout.
            if size:
                self.d.click(box, size[0] - 52, size[1] - 24)
        return self.answer_box(box, next_title, click, "clicking OK")

    def return_ok(self, box, next_title):
        """Presses Return on the outcome's box until `next_title` shows."""
        return self.answer_box(box, next_title, lambda: self.d.keys(box, "Return"),
                               "Return")


def keys_to(cursor, cell):
    """The keys that take the card's cursor from one cell to another, each
    given as (column, row): the arrows, or a row's or a column's end by its
    own key when the cell is there."""
    def along(at, to, first, last, back, forth):
        if to == 4 and at < 3:
            return [last]
        if to == 0 and at > 1:
            return [first]
        return [forth] * (to - at) + [back] * (at - to)
    (column, row), (to_column, to_row) = cursor, cell
    return (along(column, to_column, "Home", "End", "Left", "Right")
            + along(row, to_row, "Prior", "Next", "Up", "Down"))


def run(test, manager="openbox"):
    """Runs test(game) as desktop.run runs a test: `game` is the program
    named first on the command line, on a desktop of its own under
    `manager`."""
    def on_its_desktop():
        with Game(sys.argv[1], manager) as game:
            test(game)
    desktop.run(on_its_desktop)
