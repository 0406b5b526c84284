#ifndef BINGO_GAME_CARDRULES_H
#define BINGO_GAME_CARDRULES_H

namespace bingo {

struct Module1;
class CardLists;
class RandomSource;

// Reads all 25 lists into PlayerCard; CardInvalid ends true on any blank.
void ReadPlayerCard(Module1 &state, const CardLists &lists);

// Reads one row of the lists into PlayerCard, leaving CardInvalid alone.
void ReadPlayerRow(Module1 &state, const CardLists &lists, int row);

// Sets CardInvalid on a number repeated within a column; never clears it.
void CheckRepeats(Module1 &state);

// A new legal ComputerCard, drawn whole until no column repeats.
void MakeComputerCard(Module1 &state, RandomSource &random);

// A random legal card in the lists, drawn whole until no column repeats and
// then set into each list once.
void ChooseNumbersAtRandom(CardLists &lists, RandomSource &random);

} // namespace bingo

#endif
