#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Reads the running game over AT-SPI, as a screen reader finds it.
    orca_board.py [board]   the board of called numbers: one summary a row
                            ("B: 3, 7, 12"). Prints the called numbers, one a
                            line, and fails unless every number the summaries
                            name is on the board as a label that is both
                            showing and visible.
    orca_board.py card      the player's card, row by row from B to O:
                            "B 7 shown" or "B 7 marked" a cell ("Your B 7")."""
import re
import sys

import pyatspi

SUMMARY = re.compile(r'^([BINGO]): (.*)$')
CELL = re.compile(r'^Your ([BINGO]) ([0-9]{1,2})$')


def labels(node, role=pyatspi.ROLE_LABEL):
    for child in node:
        if child is None:
            continue
        if role is None or child.getRole() == role:
            yield child
        yield from labels(child, role)


def card(window):
    cells = []
    for cell in labels(window, None):
        match = CELL.match(cell.name or '')
        if match:
            shown = cell.getState().contains(pyatspi.STATE_SHOWING)
            box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            cells.append((box.y, box.x, '%s %s %s' % (match.group(1), match.group(2),
                                                      'shown' if shown else 'marked')))
    if len(cells) != 25:
        sys.exit('%d cells of the player\'s card, not 25' % len(cells))
    for _, _, cell in sorted(cells):
        print(cell)


def main():
    game = [app for app in pyatspi.Registry.getDesktop(0) if app and app.name == 'bingo']
    if not game:
        sys.exit('no application "bingo" on the accessibility bus')
    window = [w for w in game[0] if w and w.name == 'Play Bingo!']
    if not window:
        sys.exit('no window "Play Bingo!"')
    if sys.argv[1:] == ['card']:
        card(window[0])
        return
    called, shown, rows = [], set(), 0
    for label in labels(window[0]):
        states = label.getState()
        match = SUMMARY.match(label.name)
        if match:
            rows += 1
            if match.group(2) != 'none called':
                called += [int(n) for n in match.group(2).split(', ')]
        elif label.name.isdigit() and states.contains(pyatspi.STATE_SHOWING):
            if not states.contains(pyatspi.STATE_VISIBLE):
                sys.exit('board number %s is showing but not visible' % label.name)
            shown.add(int(label.name))
    if rows != 5:
        sys.exit('%d row summaries, not 5' % rows)
    missing = [n for n in called if n not in shown]
    if missing:
        sys.exit('called but not shown as visible: %s' % missing)
    for number in called:
        print(number)


main()
