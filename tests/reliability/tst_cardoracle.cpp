// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "CardRules.h"
#include "GridLists.h"
#include "LegalCard.h"
#include "Module1.h"
#include "ScriptedRandom.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

using namespace bingo;

// Makes the type known to Qt's meta-type system, which addColumn() and QFETCH need to carry a
// GridLists in a row.
Q_DECLARE_METATYPE(GridLists)

namespace {

// The values also index the counts in randomListsAgree(), so a new one needs a larger array there.
enum class Verdict { Legal, Blank, Repeat };

// Judged from the positions alone, with a bitset of the places seen in each
// column, so it shares nothing with the rules' reading of the texts.
Verdict Oracle(const GridLists &lists)
{
    // A repeat is just noted while a blank returns at once, so a blank outranks a repeat wherever
    // it stands: a 3 twice in the first column and a -1 in the last give Blank.
    Verdict verdict = Verdict::Legal;
    for (const auto &column : lists.positions) {
        // Begins anew for each column, because the same place in two columns means two different
        // numbers.
        std::uint16_t seen = 0;
        for (int p : column) {
            if (p < 0)
                return Verdict::Blank;
            // Place p becomes bit p: place 3 gives 0x0008 and place 14 gives 0x4000, so the 15
            // places fit in 16 bits. A negative place cannot be shifted by, so the blank check has
            // to come first.
            const auto bit = static_cast<std::uint16_t>(1u << p);
            if (seen & bit)
                verdict = Verdict::Repeat;
            seen |= bit;
        }
    }
    return verdict;
}

// Writes the places column by column for failure messages, such as "3,7,-1,0,12 | ...", with -1
// for a blank.
QString Describe(const GridLists &lists)
{
    QStringList columns;
    for (const auto &column : lists.positions) {
        QStringList places;
        for (int p : column)
            places << QString::number(p);
        columns << places.join(QLatin1Char(','));
    }
    return columns.join(QLatin1String(" | "));
}

// The rules' judgement of the lists, read into one state kept across cases
// as the program keeps it; also checks what was read into PlayerCard.
bool RulesRefuse(Module1 &state, const GridLists &lists, bool &readRight)
{
    // The card has to be read before it is checked, and the verdict is taken from CardInvalid
    // after both calls.
    ReadPlayerCard(state, lists);
    CheckRepeats(state);
    readRight = true;
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r) {
            const int p = lists.positions[k][r];
            // A blank must be read as 0, and place p as ColumnOffset(k) + p + 1, so place 0 is the
            // first number of its column. One wrong cell keeps readRight false for the rest.
            readRight =
                readRight && state.PlayerCard[k][r] == (p < 0 ? 0 : ColumnOffset(k) + p + 1);
        }
    return state.CardInvalid;
}

// Puts one place in every cell, so any place from 0 up gives a card that repeats in each column.
GridLists AllAt(int position)
{
    GridLists lists;
    for (auto &column : lists.positions)
        column.fill(position);
    return lists;
}

} // namespace

class tst_CardOracle : public QObject {
    Q_OBJECT
private slots:
    void edgeCasesAgree_data();
    void edgeCasesAgree();
    void randomListsAgree();
    void randomCardsAreLegal_data();
    void randomCardsAreLegal();
};

void tst_CardOracle::edgeCasesAgree_data()
{
    QTest::addColumn<GridLists>("lists");
    // Carried as an int, since Verdict is not declared to the meta-type system.
    QTest::addColumn<int>("verdict");

    QTest::newRow("all blank") << GridLists() << int(Verdict::Blank);
    for (int p = 0; p < NumbersPerColumn; ++p)
        QTest::addRow("all at %d", p) << AllAt(p) << int(Verdict::Repeat);
    GridLists lastLegal;
    // Every column gets the places 10 to 14, the highest five, which would show a limit set one
    // too low.
    for (auto &column : lastLegal.positions)
        for (int r = 0; r < RowCount; ++r)
            column[r] = 10 + r;
    QTest::newRow("legal, highest places") << lastLegal << int(Verdict::Legal);
    // The fault sits in the very last cell, so a loop that stops one column or one row early would
    // take the card for legal.
    GridLists blankInLastCell = lastLegal;
    blankInLastCell.positions[4][4] = -1;
    QTest::newRow("blank in the last cell") << blankInLastCell << int(Verdict::Blank);
    GridLists repeatInLastPair = lastLegal;
    // Rows 3 and 4 of the last column both hold place 13, the last pair that a comparison in order
    // would reach.
    repeatInLastPair.positions[4][4] = repeatInLastPair.positions[4][3];
    QTest::newRow("repeat in the last pair") << repeatInLastPair << int(Verdict::Repeat);
}

void tst_CardOracle::edgeCasesAgree()
{
    QFETCH(GridLists, lists);
    QFETCH(int, verdict);
    // The oracle is checked against the verdicts written by hand first, as the random tests then
    // trust it to judge the rules.
    QCOMPARE(int(Oracle(lists)), verdict);
    Module1 state;
    bool readRight = false;
    // The rules just accept or refuse, so Blank and Repeat both count as refused.
    QCOMPARE(RulesRefuse(state, lists, readRight), verdict != int(Verdict::Legal));
    QVERIFY(readRight);
}

void tst_CardOracle::randomListsAgree()
{
    // Half the cases are uniform over -1..14 (mostly refused); the other half
    // are legal cards with none to three lists changed, so legal cards and
    // near misses are common too.
    const std::uint32_t seed = 20240601;
    // The engine runs on from case to case, so a failing case is reached again by running the loop
    // from the start with this seed.
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> anyPlace(-1, NumbersPerColumn - 1);
    std::uniform_int_distribution<int> cell(0, ColumnCount * RowCount - 1);
    std::uniform_int_distribution<int> changes(0, 3);
    // One state serves all the cases, so a refusal left over from the card before would show up as
    // a wrong answer on the next legal one.
    Module1 state;
    int seen[3] = {};
    for (int i = 0; i < 100000; ++i) {
        GridLists lists;
        if (i % 2 == 0) {
            for (auto &column : lists.positions)
                for (int &p : column)
                    p = anyPlace(engine);
        } else {
            for (auto &column : lists.positions) {
                std::array<int, NumbersPerColumn> places;
                for (int p = 0; p < NumbersPerColumn; ++p)
                    places[p] = p;
                // The first five of the shuffled places 0 to 14 are necessarily distinct, so the
                // column is legal.
                std::shuffle(places.begin(), places.end(), engine);
                std::copy_n(places.begin(), RowCount, column.begin());
            }
            // A change may draw the place already there, or hit the same cell twice, so even a
            // changed card can still be legal. The oracle decides, not the number of changes.
            for (int n = changes(engine); n > 0; --n) {
                // The cell number counts down the columns: with five rows, cell 13 is column 13 /
                // 5 = 2, row 13 % 5 = 3.
                const int c = cell(engine);
                lists.positions[c / RowCount][c % RowCount] = anyPlace(engine);
            }
        }
        const Verdict verdict = Oracle(lists);
        ++seen[int(verdict)];
        bool readRight = false;
        const bool refused = RulesRefuse(state, lists, readRight);
        // The message gives the case, the seed and the lists, enough to write the card down as a
        // row of edgeCasesAgree().
        QVERIFY2(
            refused == (verdict != Verdict::Legal) && readRight,
            qPrintable(
                QStringLiteral("case %1 of seed %2: %3").arg(i).arg(seed).arg(Describe(lists))));
    }
    // Each verdict must have come up often enough to mean something.
    for (int count : seen)
        QVERIFY2(count > 10000,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(seen[0]).arg(seen[1]).arg(seen[2])));
}

void tst_CardOracle::randomCardsAreLegal_data()
{
    QTest::addColumn<bool>("computer");
    QTest::newRow("chosen at random") << false;
    QTest::newRow("computer's") << true;
}

void tst_CardOracle::randomCardsAreLegal()
{
    QFETCH(bool, computer);
    // Over many seeds every number turns up in every row of its column, so
    // a generator stuck on a few cards does not pass.
    std::array<std::array<std::uint16_t, RowCount>, ColumnCount> places{};
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        ScriptedRandom random(seed);
        Module1 state;
        // A generator that left the lists alone, or filled just some columns, would leave repeats
        // behind and be caught by the oracle.
        GridLists lists = AllAt(seed % NumbersPerColumn); // illegal until replaced
        if (computer) {
            MakeComputerCard(state, random);
            QVERIFY2(IsLegalCard(state.ComputerCard),
                     qPrintable(QStringLiteral("seed %1").arg(seed)));
            // Turns the computer's numbers back into places, the reverse of the sum in
            // RulesRefuse(), so that both kinds of card are counted alike below.
            for (int k = 0; k < ColumnCount; ++k)
                for (int r = 0; r < RowCount; ++r)
                    lists.positions[k][r] = state.ComputerCard[k][r] - ColumnOffset(k) - 1;
        } else {
            ChooseNumbersAtRandom(lists, random);
            QVERIFY2(Oracle(lists) == Verdict::Legal,
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(Describe(lists))));
            // The card must also pass the rules, and the numbers read from the lists must make a
            // legal card themselves.
            bool readRight = false;
            QVERIFY(!RulesRefuse(state, lists, readRight));
            QVERIFY(readRight && IsLegalCard(state.PlayerCard));
        }
        // Collects for each cell the places seen there over all the seeds, place p as bit p.
        for (int k = 0; k < ColumnCount; ++k)
            for (int r = 0; r < RowCount; ++r)
                places[k][r] |= static_cast<std::uint16_t>(1u << lists.positions[k][r]);
    }
    // 0x7fff has bits 0 to 14 set, one for each of the 15 places. If the places are drawn evenly,
    // a cell misses a given one in 3000 cards with a chance of (14/15)^3000, which is practically
    // nil.
    for (const auto &column : places)
        for (std::uint16_t row : column)
            QCOMPARE(row, std::uint16_t(0x7fff));
}

QTEST_MAIN(tst_CardOracle)
#include "tst_cardoracle.moc"
