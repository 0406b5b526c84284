// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "NumberCaller.h"

#include "Module1.h"
#include "RandomSource.h"

#include <algorithm>

namespace bingo {

std::string CallTextOf(int number)
{
    const int column = ColumnOf(number);
    std::string text(1, ColumnLetters[column]);
    if (number < 10)
        text += '0'; // only B has one-digit numbers
    text += std::to_string(number);
    return text;
}

std::optional<NumberCall> CallNextNumber(Module1 &state, RandomSource &random)
{
    // Element 0 is never set, so counting it would keep this test from succeeding and leave the
    // loop below endless after the last number.
    const auto first = state.Called.begin() + 1;
    if (std::all_of(first, state.Called.end(), [](bool called) { return called; }))
        return std::nullopt;

    // Drawing again until an uncalled number comes keeps each remaining
    // number equally likely.
    int n;
    do {
        n = DrawBelow(random, HighestNumber) + 1;
    } while (state.Called[n]);
    state.Called[n] = true;

    NumberCall call;
    call.Number = n;
    call.Column = ColumnOf(n);
    call.CallText = CallTextOf(n);
    // For 16, the first number of I, the offset is 15 and the index 1.
    call.BoardIndex = n - ColumnOffset(call.Column);
    for (int r = 0; r < RowCount; ++r)
        if (state.ComputerCard[call.Column][r] == n)
            call.ComputerRows.push_back(r);
    return call;
}

} // namespace bingo
