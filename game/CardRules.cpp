// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "CardRules.h"

#include "CardLists.h"
#include "Module1.h"
#include "RandomSource.h"

#include <charconv>
#include <optional>

namespace bingo {

namespace {

struct ColumnRepeat {
    int Column;
    int FirstRow;
    int SecondRow;
};

// The one rule of a column: no number twice. Found as the lists are read,
// row by row from B to O, so the repeat named is the one whose second cell
// the player reaches first.
template <typename Cell>
std::optional<ColumnRepeat> FirstColumnRepeat(Cell cell)
{
    for (int j = 1; j < RowCount; ++j)
        for (int k = 0; k < ColumnCount; ++k)
            for (int i = 0; i < j; ++i)
                if (cell(k, i) == cell(k, j))
                    return ColumnRepeat{k, i, j};
    return std::nullopt;
}

// Draws a place 0..14 for every cell, row by row from B to O, and draws the
// whole card again after any repeat, so every legal card is equally likely.
template <typename Place, typename Cell>
void DrawCardUntilLegal(RandomSource &random, Place place, Cell cell)
{
    do {
        for (int r = 0; r < RowCount; ++r)
            for (int k = 0; k < ColumnCount; ++k)
                place(k, r, DrawBelow(random, NumbersPerColumn));
    } while (FirstColumnRepeat(cell));
}

std::int16_t DecimalValue(const std::string &text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<std::int16_t>(value); // an empty text reads as 0
}

} // namespace

void ReadPlayerRow(Module1 &state, const CardLists &lists, int row)
{
    for (int k = 0; k < ColumnCount; ++k)
        state.PlayerCard[k][row] = DecimalValue(lists.selectedText(k, row));
}

void ReadPlayerCard(Module1 &state, const CardLists &lists)
{
    state.CardInvalid = false;
    for (int r = 0; r < RowCount; ++r) {
        ReadPlayerRow(state, lists, r);
        for (int k = 0; k < ColumnCount; ++k)
            if (state.PlayerCard[k][r] == 0)
                state.CardInvalid = true;
    }
}

void CheckRepeats(Module1 &state)
{
    if (FirstColumnRepeat([&](int k, int r) { return state.PlayerCard[k][r]; }))
        state.CardInvalid = true;
}

CardFault FindCardFault(const Card &card)
{
    for (int r = 0; r < RowCount; ++r)
        for (int k = 0; k < ColumnCount; ++k)
            if (card[k][r] == 0)
                return {CardFault::Kind::Blank, k, r, 0, 0};
    if (const auto repeat = FirstColumnRepeat([&](int k, int r) { return card[k][r]; }))
        return {CardFault::Kind::Repeat, repeat->Column, repeat->FirstRow, repeat->SecondRow,
                card[repeat->Column][repeat->FirstRow]};
    return {};
}

void MakeComputerCard(Module1 &state, RandomSource &random)
{
    DrawCardUntilLegal(
        random,
        [&](int k, int r, int p) {
            state.ComputerCard[k][r] = static_cast<std::int16_t>(ColumnOffset(k) + p + 1);
        },
        [&](int k, int r) { return state.ComputerCard[k][r]; });
}

void ChooseNumbersAtRandom(CardLists &lists, RandomSource &random)
{
    // Drawn aside and set once a list: every list that changes tells a screen
    // reader so, and the redrawn cards in between are nothing to tell.
    int places[ColumnCount][RowCount] = {};
    DrawCardUntilLegal(
        random, [&](int k, int r, int p) { places[k][r] = p; },
        [&](int k, int r) { return places[k][r]; });
    for (int r = 0; r < RowCount; ++r)
        for (int k = 0; k < ColumnCount; ++k)
            lists.setSelectedPosition(k, r, places[k][r]);
}

} // namespace bingo
