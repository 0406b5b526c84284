// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "LineDetection.h"

namespace bingo {

bool HasCompleteLine(const Marks &marks)
{
    // Every line is looked at, so several complete lines still give one answer.
    bool found = false;
    for (int r = 0; r < RowCount; ++r) {
        bool all = true;
        for (int k = 0; k < ColumnCount; ++k)
            all = all && marks[k][r];
        found = found || all;
    }
    bool fromTopLeft = true;
    bool fromBottomLeft = true;
    for (int k = 0; k < ColumnCount; ++k) {
        fromTopLeft = fromTopLeft && marks[k][k];
        // Rows run upward as k grows: [0][4], [1][3], [2][2], [3][1], [4][0]. Both diagonals need
        // RowCount equal to ColumnCount.
        fromBottomLeft = fromBottomLeft && marks[k][RowCount - 1 - k];
    }
    found = found || fromTopLeft || fromBottomLeft;
    for (int k = 0; k < ColumnCount; ++k) {
        // Starts true again for each column, so one unmarked cell rules out only its own column.
        bool all = true;
        for (int r = 0; r < RowCount; ++r)
            all = all && marks[k][r];
        found = found || all;
    }
    return found;
}

} // namespace bingo
