// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "LineDetection.h"

#include <QTest>

#include <initializer_list>
#include <utility>

using namespace bingo;

// Checks that HasCompleteLine() finds a full row, column or diagonal of a five by five card and
// nothing less. Small helpers build the marks, indexed by column first and then row, and each test
// row pairs one pattern with the expected answer. Most of the false patterns are a line with one
// cell missing, since that is where a wrong index would show. The marks are declared as a metatype
// so that they can travel through the data table.
Q_DECLARE_METATYPE(Marks)

namespace {

// Cells as (column, row) pairs.
Marks Marked(std::initializer_list<std::pair<int, int>> cells)
{
    // The braces clear all cells, so only the listed ones are marked.
    Marks marks{};
    for (auto [k, r] : cells)
        marks[k][r] = true;
    return marks;
}

Marks Row(int r)
{
    return Marked({{0, r}, {1, r}, {2, r}, {3, r}, {4, r}});
}

Marks Column(int k)
{
    return Marked({{k, 0}, {k, 1}, {k, 2}, {k, 3}, {k, 4}});
}

// Takes the marks by value, so the caller's pattern stays whole and can be used again.
Marks Without(Marks marks, int k, int r)
{
    marks[k][r] = false;
    return marks;
}

} // namespace

class tst_LineDetection : public QObject {
    Q_OBJECT
private slots:
    void completeLinesAreFound_data();
    void completeLinesAreFound();
};

void tst_LineDetection::completeLinesAreFound_data()
{
    QTest::addColumn<Marks>("marks");
    QTest::addColumn<bool>("line");

    QTest::newRow("no marks") << Marks{} << false;
    // Each row and column is tried whole and then with one gap. The gap moves with i, along one
    // diagonal for the rows and along the other for the columns, so it is a different cell each
    // time.
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("row %d", i) << Row(i) << true;
        QTest::addRow("column %d", i) << Column(i) << true;
        QTest::addRow("row %d without column %d", i, i) << Without(Row(i), i, i) << false;
        QTest::addRow("column %d without row %d", i, 4 - i)
            << Without(Column(i), i, 4 - i) << false;
    }
    const Marks fromTopLeft = Marked({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    const Marks fromBottomLeft = Marked({{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}});
    QTest::newRow("diagonal from top left") << fromTopLeft << true;
    QTest::newRow("diagonal from bottom left") << fromBottomLeft << true;
    // The centre has to be marked like any other cell; no line through it is complete without it.
    QTest::newRow("row 2 needs the centre") << Without(Row(2), 2, 2) << false;
    QTest::newRow("column N needs the centre") << Without(Column(2), 2, 2) << false;
    QTest::newRow("top-left diagonal needs the centre") << Without(fromTopLeft, 2, 2) << false;
    QTest::newRow("bottom-left diagonal needs the centre")
        << Without(fromBottomLeft, 2, 2) << false;
    // Four cells of the diagonal and a neighbour of the fifth: five marks, but no line.
    QTest::newRow("O3 in place of O4 is no diagonal")
        << Marked({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}}) << false;
    QTest::newRow("corners only") << Marked({{0, 0}, {4, 0}, {0, 4}, {4, 4}}) << false;
    QTest::newRow("2x2 block") << Marked({{1, 1}, {2, 1}, {1, 2}, {2, 2}}) << false;
    Marks rowAndColumn = Row(0);
    for (int r = 0; r < 5; ++r)
        rowAndColumn[0][r] = true; // B0 completes row 0 and column B at once
    QTest::newRow("row and column through B0") << rowAndColumn << true;
    // The gaps fall at (0,0), (3,1), (1,2), (4,3) and (2,4) as column and row. That is one for
    // each row and column, with (0,0) on one diagonal and (3,1) on the other, so a simple count of
    // marks would be fooled.
    Marks allButOnePerLine{};
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            allButOnePerLine[k][r] =
                (k + 2 * r) % 5 != 0; // one gap in every row, column and diagonal
    QTest::newRow("20 marks, a gap in every line") << allButOnePerLine << false;
    Marks everything{};
    for (auto &column : everything)
        column.fill(true);
    QTest::newRow("every cell") << everything << true;
}

void tst_LineDetection::completeLinesAreFound()
{
    QFETCH(Marks, marks);
    QFETCH(bool, line);
    QCOMPARE(HasCompleteLine(marks), line);
}

QTEST_APPLESS_MAIN(tst_LineDetection)
#include "tst_linedetection.moc"
