// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_GAME_NUMBERCALLER_H
#define BINGO_GAME_NUMBERCALLER_H

#include <optional>
#include <string>
#include <vector>

namespace bingo {

struct Module1;
class RandomSource;

struct NumberCall {
    int Number = 0;                // 1..75
    int Column = 0;                // 0..4, B to O
    std::string CallText;          // letter and two digits: B05, I16, O75
    int BoardIndex = 0;            // 1..15, the place of Number in its column
    std::vector<int> ComputerRows; // rows of ComputerCard holding Number: none or one
};

// Draws a number not yet called and records it in Called. Empty once all 75
// have been called, so a caller can never wait forever for a draw.
std::optional<NumberCall> CallNextNumber(Module1 &state, RandomSource &random);

// The call text of a number 1..75.
std::string CallTextOf(int number);

} // namespace bingo

#endif
