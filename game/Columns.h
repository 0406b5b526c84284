// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_GAME_COLUMNS_H
#define BINGO_GAME_COLUMNS_H

// The five columns of a card and of the board, B I N G O, and the numbers each holds.
namespace bingo {

enum : int {
    ColumnCount = 5,
    RowCount = 5,
    NumbersPerColumn = 15,
    HighestNumber = ColumnCount * NumbersPerColumn, // 75
};

constexpr char ColumnLetters[ColumnCount] = {'B', 'I', 'N', 'G', 'O'};

// A column's numbers run from its offset + 1 to its offset + 15.
constexpr int ColumnOffset(int column)
{
    return column * NumbersPerColumn;
}

// Only meaningful for 1..75; the ranges do not overlap, so each number has one column.
constexpr int ColumnOf(int number)
{
    return (number - 1) / NumbersPerColumn;
}

} // namespace bingo

#endif
