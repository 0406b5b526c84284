#include "CardRules.h"

#include "CardLists.h"
#include "Module1.h"
#include "RandomSource.h"

#include <charconv>

namespace bingo {

namespace {

// The ten pairs of rows, in the order the repeat tests visit them.
template <typename Visit>
void ForEachRowPair(Visit visit)
{
    for (int i = 0; i < RowCount - 1; ++i)
        for (int j = i + 1; j < RowCount; ++j)
            visit(i, j);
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
    for (int i = 0; i < RowCount - 1; ++i) {
        for (int j = i + 1; j < RowCount; ++j) {
            for (int k = 0; k < ColumnCount; ++k)
                if (state.PlayerCard[k][i] == state.PlayerCard[k][j])
                    state.CardInvalid = true;
            if (state.CardInvalid)
                return;
        }
    }
}

void MakeComputerCard(Module1 &state, RandomSource &random)
{
    // A repeat redraws the whole card, not just its column, so every legal
    // card stays equally likely.
    bool repeated;
    do {
        repeated = false;
        for (int r = 0; r < RowCount; ++r)
            for (int k = 0; k < ColumnCount; ++k)
                state.ComputerCard[k][r] = static_cast<std::int16_t>(
                    DrawBelow(random, NumbersPerColumn) + ColumnOffset(k) + 1);
        ForEachRowPair([&](int i, int j) {
            for (int k = 0; k < ColumnCount; ++k)
                if (state.ComputerCard[k][i] == state.ComputerCard[k][j])
                    repeated = true;
        });
    } while (repeated);
}

void ChooseNumbersAtRandom(CardLists &lists, RandomSource &random)
{
    bool repeated;
    do {
        repeated = false;
        for (int r = 0; r < RowCount; ++r)
            for (int k = 0; k < ColumnCount; ++k)
                lists.setSelectedPosition(k, r, DrawBelow(random, NumbersPerColumn));
        ForEachRowPair([&](int i, int j) {
            for (int k = 0; k < ColumnCount; ++k)
                if (lists.selectedPosition(k, i) == lists.selectedPosition(k, j))
                    repeated = true;
        });
    } while (repeated);
}

} // namespace bingo
