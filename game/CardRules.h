// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_GAME_CARDRULES_H
#define BINGO_GAME_CARDRULES_H

#include "Module1.h"

namespace bingo {

class CardLists;
class RandomSource;

// Reads all 25 lists into PlayerCard; CardInvalid ends true on any blank.
void ReadPlayerCard(Module1 &state, const CardLists &lists);

// Reads one row of the lists into PlayerCard, leaving CardInvalid alone.
void ReadPlayerRow(Module1 &state, const CardLists &lists, int row);

// Sets CardInvalid on a number repeated within a column; never clears it.
void CheckRepeats(Module1 &state);

// Why a card read from the lists may not be played: the first blank cell in
// the order the lists are filled (row by row, B to O), or else the first
// number that stands twice in a column, with both its rows.
struct CardFault {
    enum class Kind { None, Blank, Repeat };
    Kind What = Kind::None;
    int Column = 0;
    int Row = 0;      // the blank cell, or the first row of the repeat
    int OtherRow = 0; // the second row of the repeat
    int Number = 0;   // the repeated number
};
CardFault FindCardFault(const Card &card);

// A new legal ComputerCard, drawn whole until no column repeats.
void MakeComputerCard(Module1 &state, RandomSource &random);

// A random legal card in the lists, drawn whole until no column repeats and
// then set into each list once.
void ChooseNumbersAtRandom(CardLists &lists, RandomSource &random);

} // namespace bingo

#endif
