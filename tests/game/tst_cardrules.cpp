// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "CardRules.h"
#include "GridLists.h"
#include "LegalCard.h"
#include "Module1.h"
#include "ScriptedRandom.h"

#include <QTest>

using namespace bingo;

// Checks the rules for a five by five card, both the one the player fills in from lists and the
// ones drawn at random. A player's card takes two steps in a fixed order: ReadPlayerCard() copies
// the lists into the state and sets CardInvalid by whether a blank was found, then CheckRepeats()
// may raise that flag but not lower it. FindCardFault() looks at the card so read and must name a
// fault exactly when the flag is set. The random tests feed a scripted source, so that the order
// and number of draws can be checked too.
Q_DECLARE_METATYPE(GridLists)

namespace {

// Row r of column k holds the column's (r + 1)th number: legal.
GridLists LegalCard()
{
    GridLists lists;
    // With offsets of 15 per column, column 3 and row 2 get 45 + 2 + 1 = 48, the third number of
    // G.
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            lists.pick(k, r, ColumnOffset(k) + r + 1);
    return lists;
}

// Turns list places back into numbers: place 0 in column 3 is 45 + 0 + 1 = 46. It has no case for
// a blank cell, so it suits filled lists only.
Card CardOf(const GridLists &lists)
{
    Card card{};
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            card[k][r] = static_cast<std::int16_t>(ColumnOffset(k) + lists.positions[k][r] + 1);
    return card;
}

} // namespace

class tst_CardRules : public QObject {
    Q_OBJECT
private slots:
    void playedCardIsJudged_data();
    void playedCardIsJudged();
    void blankCellsReadAsZeroAndEveryCellIsRead();
    void correctedCardIsAccepted();
    void faultNamesTheFirstBlankOrRepeat_data();
    void faultNamesTheFirstBlankOrRepeat();
    void checkRepeatsNeverClearsTheFlag();
    void computerCardsAreLegal();
    void computerCardRepeatRedrawsTheWholeCard();
    void randomFillIsLegalAndAccepted();
    void randomFillRedrawsAllListsAndReplacesHandPicks();
    void randomFillLeavesPlayerCardAlone();
};

// blankFound is the flag expected after reading, invalid the one after the repeat check. A blank
// sets both; a repeat sets only the second.
void tst_CardRules::playedCardIsJudged_data()
{
    QTest::addColumn<GridLists>("lists");
    QTest::addColumn<bool>("blankFound");
    QTest::addColumn<bool>("invalid");

    QTest::newRow("legal") << LegalCard() << false << false;
    QTest::newRow("all blank") << GridLists() << true << true;
    // Picking 0 empties a cell. The other 24 numbers stay distinct, so the blank alone must refuse
    // the card.
    GridLists oneBlank = LegalCard();
    oneBlank.pick(2, 2, 0);
    QTest::newRow("one blank among 24 distinct") << oneBlank << true << true;
    // The last cell in row order and in column order alike, so a loop that stops one short would
    // miss it.
    GridLists lastBlank = LegalCard();
    lastBlank.pick(4, 4, 0);
    QTest::newRow("last cell blank") << lastBlank << true << true;
    GridLists repeatG = LegalCard();
    repeatG.pick(3, 2, repeatG.positions[3][0] + 46); // rows 1 and 3 of G
    QTest::newRow("G repeated in rows 1 and 3") << repeatG << false << true;
    // Row 4 of O already holds 60 + 3 + 1 = 64, and row 5 now holds it as well.
    GridLists repeatLastPair = LegalCard();
    repeatLastPair.pick(4, 4, 64); // O rows 4 and 5
    QTest::newRow("O repeated in the last pair of rows") << repeatLastPair << false << true;
    // The first cells hold 1, 16, 31, 46 and 61. Their places in the lists agree but the numbers
    // differ, so comparing places across columns would wrongly refuse this card.
    GridLists sameNumberAcross = LegalCard();
    for (int k = 0; k < ColumnCount; ++k)
        sameNumberAcross.pick(k, 0, ColumnOffset(k) + 1); // first number of each column
    QTest::newRow("same place in every column is no repeat") << sameNumberAcross << false << false;
}

void tst_CardRules::playedCardIsJudged()
{
    QFETCH(GridLists, lists);
    QFETCH(bool, blankFound);
    QFETCH(bool, invalid);

    Module1 state;
    ReadPlayerCard(state, lists);
    // Checked between the two steps, because afterwards a blank and a repeat can no longer be told
    // apart by the flag.
    QCOMPARE(state.CardInvalid, blankFound);
    CheckRepeats(state);
    QCOMPARE(state.CardInvalid, invalid);
}

void tst_CardRules::blankCellsReadAsZeroAndEveryCellIsRead()
{
    GridLists lists = LegalCard();
    lists.pick(0, 0, 0); // the very first cell read
    Module1 state;
    // A value left from before: the blank has to be written as 0, not merely skipped.
    state.PlayerCard[0][0] = 9;
    ReadPlayerCard(state, lists);
    QVERIFY(state.CardInvalid);
    QCOMPARE(state.PlayerCard[0][0], 0);
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            if (k || r)
                QCOMPARE(state.PlayerCard[k][r], ColumnOffset(k) + r + 1);
}

// Uses one state for two attempts. Since CheckRepeats() does not clear the flag, the second
// ReadPlayerCard() has to do so, or a corrected card would stay refused.
void tst_CardRules::correctedCardIsAccepted()
{
    Module1 state;
    GridLists lists = LegalCard();
    lists.pick(3, 2, 46); // the same as row 1 of G
    ReadPlayerCard(state, lists);
    CheckRepeats(state);
    QVERIFY(state.CardInvalid);

    // 60 is a number of G that the legal card, with 46 to 50, does not use.
    lists.pick(3, 2, 60);
    ReadPlayerCard(state, lists);
    CheckRepeats(state);
    QVERIFY(!state.CardInvalid);
}

// Columns and rows count from 0 here, while the row names count rows from 1. The zeros for
// otherRow and number in the blank rows are fillers that are not compared.
void tst_CardRules::faultNamesTheFirstBlankOrRepeat_data()
{
    using Kind = CardFault::Kind;
    QTest::addColumn<GridLists>("lists");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("otherRow");
    QTest::addColumn<int>("number");

    QTest::newRow("legal") << LegalCard() << int(Kind::None) << 0 << 0 << 0 << 0;
    QTest::newRow("all blank: B, row 1") << GridLists() << int(Kind::Blank) << 0 << 0 << 0 << 0;
    // The search goes row by row: O in row 3 comes before B in row 4, although B is the earlier
    // column.
    GridLists twoBlanks = LegalCard();
    twoBlanks.pick(0, 3, 0);
    twoBlanks.pick(4, 2, 0);
    QTest::newRow("blanks in rows 3 and 4: the earlier row")
        << twoBlanks << int(Kind::Blank) << 4 << 2 << 0 << 0;
    GridLists blankAndRepeat = LegalCard();
    blankAndRepeat.pick(1, 0, 17); // as row 2 of I
    blankAndRepeat.pick(3, 4, 0);
    QTest::newRow("a blank outranks a repeat")
        << blankAndRepeat << int(Kind::Blank) << 3 << 4 << 0 << 0;
    GridLists repeatG = LegalCard();
    repeatG.pick(3, 2, 46);
    QTest::newRow("G 46 in rows 1 and 3") << repeatG << int(Kind::Repeat) << 3 << 0 << 2 << 46;
    GridLists repeatLast = LegalCard();
    repeatLast.pick(4, 4, 64);
    QTest::newRow("O 64 in rows 4 and 5") << repeatLast << int(Kind::Repeat) << 4 << 3 << 4 << 64;
    // What counts is where the second of a pair stands. B's pair begins first but is complete only
    // in row 5, whereas N's is complete in row 3, so N is named.
    GridLists twoRepeats = LegalCard();
    twoRepeats.pick(0, 4, 1);  // B rows 1 and 5
    twoRepeats.pick(2, 2, 32); // N rows 2 and 3
    QTest::newRow("the repeat completed first as the lists are read")
        << twoRepeats << int(Kind::Repeat) << 2 << 1 << 2 << 32;
    // 16 stands in rows 1, 3 and 5 of I. The fault is named at the first match, rows 1 and 3, and
    // not with the last row.
    GridLists thrice = LegalCard();
    thrice.pick(1, 2, 16);
    thrice.pick(1, 4, 16);
    QTest::newRow("a number three times: its first two rows")
        << thrice << int(Kind::Repeat) << 1 << 0 << 2 << 16;
}

void tst_CardRules::faultNamesTheFirstBlankOrRepeat()
{
    QFETCH(GridLists, lists);
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, otherRow);
    QFETCH(int, number);

    Module1 state;
    ReadPlayerCard(state, lists);
    CheckRepeats(state);
    const CardFault fault = FindCardFault(state.PlayerCard);
    QCOMPARE(int(fault.What), kind);
    // Named exactly when the card is refused.
    QCOMPARE(fault.What != CardFault::Kind::None, state.CardInvalid);
    // Without a fault there is no cell to name, so the remaining fields are not compared.
    if (fault.What == CardFault::Kind::None)
        return;
    QCOMPARE(fault.Column, column);
    QCOMPARE(fault.Row, row);
    if (fault.What == CardFault::Kind::Repeat) {
        QCOMPARE(fault.OtherRow, otherRow);
        QCOMPARE(fault.Number, number);
        // Reads the card back at both named cells, which ties the fault to the card as well as to
        // the expected row.
        QCOMPARE(int(state.PlayerCard[column][row]), number);
        QCOMPARE(int(state.PlayerCard[column][otherRow]), number);
    }
}

void tst_CardRules::checkRepeatsNeverClearsTheFlag()
{
    Module1 state;
    ReadPlayerCard(state, LegalCard());
    // A legal card with the flag forced on stands for one refused while reading. If CheckRepeats()
    // cleared it, a card with a blank but no repeat would be accepted.
    state.CardInvalid = true;
    CheckRepeats(state);
    QVERIFY(state.CardInvalid);
}

void tst_CardRules::computerCardsAreLegal()
{
    // Fixed seeds make each card repeatable, and a failure prints the seed that produced it.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        ScriptedRandom random(seed);
        Module1 state;
        MakeComputerCard(state, random);
        QVERIFY2(IsLegalCard(state.ComputerCard), qPrintable(QString::number(seed)));
    }
}

void tst_CardRules::computerCardRepeatRedrawsTheWholeCard()
{
    // The scripted values are used up in order, so these loops must run as the drawing does: row
    // by row, and across the columns within a row.
    ScriptedRandom random;
    // First pass: every cell takes its row's place, except B row 2 repeats B row 1.
    for (int r = 0; r < RowCount; ++r)
        for (int k = 0; k < ColumnCount; ++k)
            random.script(ScriptedRandom::Position(k == 0 && r == 1 ? 0 : r));
    // Second pass: every cell takes the place 14 - row: legal.
    for (int r = 0; r < RowCount; ++r)
        for (int k = 0; k < ColumnCount; ++k)
            random.script(ScriptedRandom::Position(14 - r));

    Module1 state;
    MakeComputerCard(state, random);
    // Two full passes of 25. The repeat already falls on the sixth draw, so this count shows that
    // the first pass is finished before the card is thrown away.
    QCOMPARE(random.drawn(), 50L);
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            QCOMPARE(state.ComputerCard[k][r], ColumnOffset(k) + 15 - r);
}

// Judges each fill twice, once by the test's own legality check and once by the rules that a
// player's card goes through.
void tst_CardRules::randomFillIsLegalAndAccepted()
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        ScriptedRandom random(seed);
        GridLists lists;
        ChooseNumbersAtRandom(lists, random);
        QVERIFY2(IsLegalCard(CardOf(lists)), qPrintable(QString::number(seed)));

        Module1 state;
        ReadPlayerCard(state, lists);
        CheckRepeats(state);
        QVERIFY(!state.CardInvalid);
    }
}

void tst_CardRules::randomFillRedrawsAllListsAndReplacesHandPicks()
{
    ScriptedRandom random;
    // In the first pass only the very last draw repeats: O row 5 takes place 3, which row 4 holds.
    // In the second pass row r takes place r + 5.
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < RowCount; ++r)
            for (int k = 0; k < ColumnCount; ++k)
                random.script(
                    ScriptedRandom::Position(pass == 0 && k == 4 && r == 4 ? 3 : r + 5 * pass));
    GridLists lists = LegalCard(); // picked by hand: row r holds place r
    ChooseNumbersAtRandom(lists, random);
    QCOMPARE(random.drawn(), 50L);
    // The hand picks held places 0 to 4 and the second pass holds 5 to 9, so a cell kept from
    // either earlier state would show.
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            QCOMPARE(lists.positions[k][r], r + 5);
}

void tst_CardRules::randomFillLeavesPlayerCardAlone()
{
    Module1 state;
    ReadPlayerCard(state, LegalCard());
    // A copy of the card as it was read. The random fill changes the lists only, and the card
    // follows at the next ReadPlayerCard().
    const Card before = state.PlayerCard;
    GridLists lists;
    ScriptedRandom random(7);
    ChooseNumbersAtRandom(lists, random);
    QCOMPARE(state.PlayerCard, before);
}

QTEST_APPLESS_MAIN(tst_CardRules)
#include "tst_cardrules.moc"
