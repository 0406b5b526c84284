// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_GAMEAPPLICATION_H
#define BINGO_PLATFORM_GAMEAPPLICATION_H

class QWidget;

namespace bingo {

// What every start of the game sets up around its QApplication, shared by the
// program and by the benchmark that measures its start-up.

// Before the QApplication exists: outside a desktop session there is no
// session bus, and libdbus would start one of its own for the screen-reader
// bridge that outlives the game; the bridge is told there is none.
void KeepToTheSessionBus();

// Before the QApplication exists: Qt and GLib abort where they cannot open a
// file they need (a pipe, an eventfd for each thread, the display's socket).
// A limit of open files (ulimit -n) too low for the game is raised as far as
// the hard limit lets it; where that is not enough, false after one line on
// stderr.
bool MakeRoomForOpenFiles();

// Before the QApplication exists: where Qt meets an end it cannot go on
// from, the player reads one line of it, once, and the game ends with
// status 1; never a hang. Qt starts threads as it goes (its event reader,
// its bus, its pool of drawing threads) and, when the system will not start
// one (a tight memory limit), the work handed to it is lost and the game
// would wait for it for ever: the game says so itself. Its threads take no
// more address space than they need.
void EndInOneLine();

// Once it exists: the names and the icon the desktop knows the game by,
// windows that are only ever hidden, so that the game ends on its own
// commands alone, windows that no minimise can lose, and the player's
// language.
void SetUpGameApplication();

// Shows the game's first window with the game's icon, which every window and
// box made after it carries too.
void ShowFirstWindow(QWidget &window);

} // namespace bingo

#endif
