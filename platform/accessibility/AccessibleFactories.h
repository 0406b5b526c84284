// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_ACCESSIBLEFACTORIES_H
#define BINGO_PLATFORM_ACCESSIBLEFACTORIES_H

namespace bingo {

// Gives Qt the screen reader's faces of the game's controls: the card as a
// table of cells, a drop-down list named by its place, a label that stands
// for a cell or a board row, a window that lists those labels. Called once,
// before the first window is made, by the game and by every test that reads
// the windows as a reader does; calling it again does nothing.
void InstallAccessibleFactories();

} // namespace bingo

#endif
