#!/usr/bin/python3
"""Reads the board of called numbers of the running game over AT-SPI, as a
screen reader finds it: one summary a row ("B: 3, 7, 12"). Prints the
called numbers, one a line, and fails unless every number the summaries
name is on the board as a label that is both showing and visible."""
import re
import sys

import pyatspi

SUMMARY = re.compile(r'^([BINGO]): (.*)$')


def labels(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL:
            yield child
        yield from labels(child)


def main():
    game = [app for app in pyatspi.Registry.getDesktop(0) if app and app.name == 'bingo']
    if not game:
        sys.exit('no application "bingo" on the accessibility bus')
    window = [w for w in game[0] if w and w.name == 'Play Bingo!']
    if not window:
        sys.exit('no window "Play Bingo!"')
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
