// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_GAMEAPPLICATION_H
#define BINGO_PLATFORM_GAMEAPPLICATION_H

namespace bingo {

// What every start of the game sets up around its QApplication, shared by the
// program and by the benchmark that measures its start-up.

// Before the QApplication exists: outside a desktop session there is no
// session bus, and libdbus would start one of its own for the screen-reader
// bridge that outlives the game; the bridge is told there is none.
void KeepToTheSessionBus();

// Once it exists: the names the desktop knows the game by, windows that are
// only ever hidden, so that the game ends on its own commands alone, windows
// that no minimise can lose, and the player's language.
void SetUpGameApplication();

} // namespace bingo

#endif
