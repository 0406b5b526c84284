// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_GAME_MODULE1_H
#define BINGO_GAME_MODULE1_H

#include "Columns.h"

#include <array>
#include <cstdint>

namespace bingo {

// A card is addressed [column][row]; 0 is a blank cell.
using Card = std::array<std::array<std::int16_t, RowCount>, ColumnCount>;

// Called flags addressed by the number itself; element 0 is never used.
using CalledFlags = std::array<bool, HighestNumber + 1>;

// Everything one game needs, shared by both windows. The process keeps one;
// a test makes its own fresh one.
struct Module1 {
    Card PlayerCard{};
    Card ComputerCard{};
    CalledFlags Called{};
    bool CardInvalid = false;
};

} // namespace bingo

#endif
