// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_GAME_LINEDETECTION_H
#define BINGO_GAME_LINEDETECTION_H

#include "Columns.h"

#include <array>

namespace bingo {

// The daubed cells of one card, addressed [column][row].
using Marks = std::array<std::array<bool, RowCount>, ColumnCount>;

// True when any of the twelve lines (five rows, two diagonals, five columns)
// is fully marked. Reads only the marks, never the card's numbers.
bool HasCompleteLine(const Marks &marks);

} // namespace bingo

#endif
