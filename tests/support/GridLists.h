// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_GRIDLISTS_H
#define BINGO_TESTS_GRIDLISTS_H

#include "CardLists.h"
#include "Columns.h"

#include <array>
#include <string>

// The 25 lists as a plain grid of positions, -1 for no selection.
class GridLists final : public bingo::CardLists {
public:
    GridLists() { clear(); }

    void clear()
    {
        for (auto &column : positions)
            column.fill(-1);
    }

    // Selects the number n in list (column, row); 0 leaves it blank.
    void pick(int column, int row, int n)
    {
        positions[column][row] = n == 0 ? -1 : n - bingo::ColumnOffset(column) - 1;
    }

    std::string selectedText(int column, int row) const override
    {
        const int p = positions[column][row];
        return p < 0 ? std::string() : std::to_string(bingo::ColumnOffset(column) + p + 1);
    }
    int selectedPosition(int column, int row) const override { return positions[column][row]; }
    void setSelectedPosition(int column, int row, int position) override
    {
        positions[column][row] = position;
    }

    std::array<std::array<int, bingo::RowCount>, bingo::ColumnCount> positions;
};

#endif
