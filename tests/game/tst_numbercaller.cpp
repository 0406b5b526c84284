// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Module1.h"
#include "NumberCaller.h"
#include "ScriptedRandom.h"

#include <QTest>

using namespace bingo;

// Checks how CallNextNumber() draws one of 75 numbers, marks it as called in the state and
// describes it by text, column, place on the board and the computer's rows that hold it. The
// state's Called flags carry over from call to call and are what keeps a number from coming twice:
// a number already called is drawn again. Most tests script the random values, so the number is
// known beforehand and the draws can be counted. When all numbers are gone the result is empty, so
// each test checks it before reading its fields.
class tst_NumberCaller : public QObject {
    Q_OBJECT
private slots:
    void callOfEachColumnEdge_data();
    void callOfEachColumnEdge();
    void everyNumberComesOnceIn75Calls();
    void lastNumberLeftIsFound();
    void noNumberLeftAfter75();
    void computerRowsHoldTheRowWithTheNumber_data();
    void computerRowsHoldTheRowWithTheNumber();
    void largestValueBelowOneDraws75();
};

// Takes the first and last number of every column of 15, where a division off by one would show.
// For 46 the column is (46 - 1) / 15 = 3 and the board index 46 - 45 = 1, as the index counts from
// 1. Numbers below 10 are written with a leading zero.
void tst_NumberCaller::callOfEachColumnEdge_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("boardIndex");

    const struct {
        int n;
        const char *text;
        int column;
        int index;
    } rows[] = {
        {1, "B01", 0, 1},   {5, "B05", 0, 5},   {9, "B09", 0, 9},  {10, "B10", 0, 10},
        {12, "B12", 0, 12}, {15, "B15", 0, 15}, {16, "I16", 1, 1}, {30, "I30", 1, 15},
        {31, "N31", 2, 1},  {45, "N45", 2, 15}, {46, "G46", 3, 1}, {60, "G60", 3, 15},
        {61, "O61", 4, 1},  {75, "O75", 4, 15},
    };
    for (const auto &row : rows)
        QTest::newRow(row.text) << row.n << QString::fromLatin1(row.text) << row.column
                                << row.index;
}

void tst_NumberCaller::callOfEachColumnEdge()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(int, boardIndex);

    // A fresh state has no number called, so the single scripted draw is accepted at once.
    Module1 state;
    ScriptedRandom random;
    random.script(ScriptedRandom::Number(number));
    const auto call = CallNextNumber(state, random);
    QVERIFY(call);
    QCOMPARE(call->Number, number);
    QCOMPARE(QString::fromStdString(call->CallText), text);
    QCOMPARE(call->Column, column);
    QCOMPARE(call->BoardIndex, boardIndex);
    QVERIFY(state.Called[number]);
}

void tst_NumberCaller::everyNumberComesOnceIn75Calls()
{
    Module1 state;
    ScriptedRandom random(42);
    // One slot more than there are numbers, so that a number is its own index; slot 0 stays
    // unused.
    std::array<int, HighestNumber + 1> seen{};
    for (int i = 0; i < HighestNumber; ++i) {
        const auto call = CallNextNumber(state, random);
        QVERIFY(call);
        QVERIFY(call->Number >= 1 && call->Number <= HighestNumber);
        ++seen[call->Number];
    }
    // After 75 calls each count must be exactly 1; a number that came twice would leave another at
    // 0.
    for (int n = 1; n <= HighestNumber; ++n) {
        QCOMPARE(seen[n], 1);
        QVERIFY(state.Called[n]);
    }
}

void tst_NumberCaller::lastNumberLeftIsFound()
{
    Module1 state;
    state.Called.fill(true);
    // Slot 0 is not a number. It is left uncalled here and must not be mistaken for the one still
    // to come.
    state.Called[0] = false;
    state.Called[38] = false;
    ScriptedRandom random;
    // Called numbers at both ends first: each is drawn again.
    random.script(
        {ScriptedRandom::Number(1), ScriptedRandom::Number(75), 0.0, ScriptedRandom::Number(38)});
    // The value 0.0 draws number 1 a second time, so three draws are turned down before 38 is
    // taken, which makes the four counted below.
    const auto call = CallNextNumber(state, random);
    QVERIFY(call);
    QCOMPARE(call->Number, 38);
    QCOMPARE(random.drawn(), 4L);
}

void tst_NumberCaller::noNumberLeftAfter75()
{
    Module1 state;
    state.Called.fill(true);
    ScriptedRandom random;
    QVERIFY(!CallNextNumber(state, random));
    // No value may be drawn at all: with every number called, drawing until a free one comes would
    // not end.
    QCOMPARE(random.drawn(), 0L);
}

void tst_NumberCaller::computerRowsHoldTheRowWithTheNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("held in row 0") << 7 << QList<int>{0};
    QTest::newRow("held in row 4") << 71 << QList<int>{4};
    QTest::newRow("held in the centre") << 33 << QList<int>{2};
    QTest::newRow("not held") << 8 << QList<int>{};
}

void tst_NumberCaller::computerRowsHoldTheRowWithTheNumber()
{
    QFETCH(int, number);
    QFETCH(QList<int>, rows);

    Module1 state;
    // The card is written column by column: 7 is B in row 0, 33 is N in row 2 and 71 is O in row
    // 4. The number 8 is nowhere on it, so its list of rows is empty.
    state.ComputerCard = {{{7, 1, 2, 3, 4},
                           {16, 17, 18, 19, 20},
                           {31, 32, 33, 34, 35},
                           {46, 47, 48, 49, 50},
                           {61, 62, 63, 64, 71}}};
    ScriptedRandom random;
    random.script(ScriptedRandom::Number(number));
    const auto call = CallNextNumber(state, random);
    QVERIFY(call);
    QCOMPARE(QList<int>(call->ComputerRows.begin(), call->ComputerRows.end()), rows);
}

void tst_NumberCaller::largestValueBelowOneDraws75()
{
    Module1 state;
    ScriptedRandom random;
    // The largest double below 1. Its product with 75 must still round down to 74, giving number
    // 75; if it reached 75, the number would be 76, outside the range.
    random.script(std::nextafter(1.0, 0.0));
    const auto call = CallNextNumber(state, random);
    QVERIFY(call);
    QCOMPARE(call->Number, 75);
}

QTEST_APPLESS_MAIN(tst_NumberCaller)
#include "tst_numbercaller.moc"
