// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// The player's card from the keyboard: its place in the Tab order, the
// cursor's keys, a daub by key through the same press as a click, what a
// mouse player sees (nothing new) and what a screen reader is told.
#include "AccessibleOf.h"
#include "Fixture.h"
#include "Ink.h"
#include "KeyEvents.h"
#include "Translations.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QScopeGuard>

using namespace bingo;

using bingo::ColumnCount;
using bingo::RowCount;

// QTest::addColumn and QFETCH carry their values by metatype; this declares one for Qt::Key, which
// keysOnTheCard has as a column.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// A cell of the player's card, as (column, row).
using Cell = QPoint;

// The cells a screen reader finds focused.
QList<QObject *> FocusedCells(frmPlayGame &play)
{
    // The scan looks at all the cells and does not stop at the first hit, so comparing the result
    // with a list of one cell also proves that no second cell claims the focus. The order is row
    // by row, B to O.
    QList<QObject *> focused;
    for (int r = 0; r < RowCount; ++r)
        for (int k = 0; k < ColumnCount; ++k)
            if (Accessible(&play.playerColumn(k)(r))->state().focused)
                focused << &play.playerColumn(k)(r);
    return focused;
}

} // namespace

// Each test plays on its own Game, whose services record what was announced and which boxes were
// opened. Most tests begin with cardFocused(), which leaves the cursor on B row 1; moveTo() counts
// its steps from there, so it must come after it and before other cursor keys.
class tst_CardCursor : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init() and cleanup() round every test function and, for a test with data, round
    // every row, so no call, daub or cursor place is carried from one row to the next.
    void init();
    void cleanup();

    void tabReachesTheCardAfterEndAndPause();
    void keysOnTheCard_data();
    void keysOnTheCard();
    void accessKeysWorkFromTheCard_data();
    void accessKeysWorkFromTheCard();
    void winningDaubByKeyOpensTheBoxesAsAClick();
    void newGameBringsTheCursorBackToB1();
    void clickGivesTheCardNoFocusAndShowsNoCursor();
    void frameLiesInTheGapsOnly();
    void cardIsOneTableOfItsCells();
    void readerFollowsTheCursor();
    void cellsSayWhetherCalledOrDaubed();

private:
    // The play window, active, its card focused from the keyboard.
    frmPlayGame &cardFocused();
    void moveTo(Cell cell);

    // Owned here so that a test can also replace it midway, as accessKeysWorkFromTheCard does
    // after changing the language.
    std::unique_ptr<Game> game;
};

void tst_CardCursor::init()
{
    game = std::make_unique<Game>();
}

void tst_CardCursor::cleanup()
{
    game.reset();
}

frmPlayGame &tst_CardCursor::cardFocused()
{
    frmPlayGame &play = *game->start();
    // On failure QVERIFY leaves the enclosing function with a bare return, which a function
    // returning a reference cannot have; the lambda gives it a void one to leave. A failure is
    // still recorded against the test, but it ends only the lambda: the Tab presses below are sent
    // all the same.
    [&] { QVERIFY(QTest::qWaitForWindowActive(&play)); }();
    // The window opens with END focused, so two Tabs lead over Pause to the card. They are real
    // key presses and not setFocus(), so that the focus arrives as it does for a keyboard player
    // and the cursor is shown.
    QTest::keyClick(play.cmdEnd, Qt::Key_Tab);
    QTest::keyClick(play.cmdPause, Qt::Key_Tab);
    return play;
}

// From B row 1, by the arrow keys.
void tst_CardCursor::moveTo(Cell cell)
{
    // One key press for each step: {3, 4} is three times Right, then four times Down. The cursor
    // stops at the edges and does not wrap, so from any other cell than B row 1 this could end in
    // the wrong place without a sign; keysOnTheCard therefore checks where it arrived.
    for (int k = 0; k < cell.x(); ++k)
        Key(Qt::Key_Right);
    for (int r = 0; r < cell.y(); ++r)
        Key(Qt::Key_Down);
}

void tst_CardCursor::tabReachesTheCardAfterEndAndPause()
{
    frmPlayGame &play = *game->start();
    QVERIFY(QTest::qWaitForWindowActive(&play));
    QCOMPARE(QApplication::focusWidget(), play.cmdEnd);
    // The cursor belongs to the focus: hidden until the card is reached, shown while it has the
    // focus, and hidden again once Tab leaves it.
    QVERIFY(!play.cardCursor->shown());
    QTest::keyClick(play.cmdEnd, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), play.cmdPause);
    QTest::keyClick(play.cmdPause, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), play.cardCursor);
    // The first key into the card shows the cursor where it was: B row 1.
    QVERIFY(play.cardCursor->shown());
    // Cells are (column, row) throughout, counted from 0, so (0, 0) is B row 1.
    QCOMPARE(Cell(play.cardCursor->column(), play.cardCursor->row()), Cell(0, 0));
    QTest::keyClick(play.cardCursor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), play.cmdEnd); // three stops, round and round
    QVERIFY(!play.cardCursor->shown());
    // Backwards the ring closes as well: from END, the first stop, Backtab goes straight to the
    // card, the last. Other tests use this as the short way in.
    QTest::keyClick(play.cmdEnd, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), play.cardCursor);
    QVERIFY(play.cardCursor->shown());
    QTest::keyClick(play.cardCursor, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), play.cmdPause);
}

// Each row reads: numbers called, cells daubed, start, key, modifiers, held or not, end, daub or
// not. "Left" starts at G row 2, (3, 1), presses Left once, not held, and must end at N row 2, (2,
// 1), with nothing daubed.
void tst_CardCursor::keysOnTheCard_data()
{
    QTest::addColumn<QList<int>>("called");  // numbers called before the key
    // The number of each cell listed here must also be in "called", since a click daubs called
    // numbers only.
    QTest::addColumn<QList<Cell>>("daubed"); // cells daubed by a click before it
    QTest::addColumn<Cell>("from");
    QTest::addColumn<Qt::Key>("key");
    // An int, so the rows cast single modifiers with int(), and the test turns the value back into
    // Qt::KeyboardModifiers.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<Cell>("to");
    // True only where this key makes the daub. For a cell already daubed beforehand it is false,
    // although the cell is marked at the end.
    QTest::addColumn<bool>("daubs"); // the cell under the cursor, after the key

    // The stream operator takes the type of what it is given, and that must be the type of the
    // column; these constants give the empty lists and the plain modifiers the exact types
    // declared above.
    const QList<int> none;
    const QList<Cell> clean;
    const int plain = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    // The player's card: row r of each column holds its (15 - r)th number.
    const int n22 = Game::PlayerNumber(2, 2); // N row 3: 43
    // Worked out: the columns before G hold 3 x 15 = 45 numbers, and row index 1 holds the 14th of
    // G's own, so 45 + 14 = 59.
    const int g12 = Game::PlayerNumber(3, 1); // G row 2: 59

    QTest::newRow("Right") << none << clean << Cell(0, 0) << Qt::Key_Right << plain << false
                           << Cell(1, 0) << false;
    // A held arrow goes on moving the cursor, unlike a held daub key, which does nothing (the
    // "held" rows further down).
    QTest::newRow("Right, held") << none << clean << Cell(1, 0) << Qt::Key_Right << plain << true
                                 << Cell(2, 0) << false;
    // At an edge the key is without effect: the cursor neither wraps to the other side nor goes on
    // to the next row.
    QTest::newRow("Right at O") << none << clean << Cell(4, 2) << Qt::Key_Right << plain << false
                                << Cell(4, 2) << false;
    QTest::newRow("Left") << none << clean << Cell(3, 1) << Qt::Key_Left << plain << false
                          << Cell(2, 1) << false;
    QTest::newRow("Left at B") << none << clean << Cell(0, 3) << Qt::Key_Left << plain << false
                               << Cell(0, 3) << false;
    QTest::newRow("Down") << none << clean << Cell(2, 0) << Qt::Key_Down << plain << false
                          << Cell(2, 1) << false;
    QTest::newRow("Down at row 5")
        << none << clean << Cell(1, 4) << Qt::Key_Down << plain << false << Cell(1, 4) << false;
    QTest::newRow("Up") << none << clean << Cell(2, 4) << Qt::Key_Up << plain << false << Cell(2, 3)
                        << false;
    QTest::newRow("Up at row 1") << none << clean << Cell(3, 0) << Qt::Key_Up << plain << false
                                 << Cell(3, 0) << false;
    // Home and End go to B and O in the same row; Page Up and Page Down go to the first and last
    // row in the same column.
    QTest::newRow("Home") << none << clean << Cell(3, 2) << Qt::Key_Home << plain << false
                          << Cell(0, 2) << false;
    QTest::newRow("End") << none << clean << Cell(1, 3) << Qt::Key_End << plain << false
                         << Cell(4, 3) << false;
    QTest::newRow("Page Up") << none << clean << Cell(2, 3) << Qt::Key_PageUp << plain << false
                             << Cell(2, 0) << false;
    QTest::newRow("Page Down") << none << clean << Cell(4, 1) << Qt::Key_PageDown << plain << false
                               << Cell(4, 4) << false;
    // A daubed cell is gone from sight, but the cursor passes over it and rests on it.
    QTest::newRow("onto a daubed cell") << QList<int>{g12} << QList<Cell>{{3, 1}} << Cell(2, 1)
                                        << Qt::Key_Right << plain << false << Cell(3, 1) << false;
    // The keypad's arrows with Num Lock off are a screen reader's review keys.
    QTest::newRow("keypad Right") << none << clean << Cell(1, 1) << Qt::Key_Right << keypad << false
                                  << Cell(1, 1) << false;
    QTest::newRow("keypad Home") << none << clean << Cell(2, 2) << Qt::Key_Home << keypad << false
                                 << Cell(2, 2) << false;
    QTest::newRow("keypad Page Down") << none << clean << Cell(2, 2) << Qt::Key_PageDown << keypad
                                      << false << Cell(2, 2) << false;
    // With a modifier held the arrows are not the cursor's keys, so it stays where it is.
    QTest::newRow("Ctrl+Right") << none << clean << Cell(1, 1) << Qt::Key_Right
                                << int(Qt::ControlModifier) << false << Cell(1, 1) << false;
    QTest::newRow("Shift+Down") << none << clean << Cell(1, 1) << Qt::Key_Down
                                << int(Qt::ShiftModifier) << false << Cell(1, 1) << false;

    // Daubs: through the cell's press, as a click.
    QTest::newRow("Space on a called number")
        << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Space << plain << false << Cell(2, 2)
        << true;
    QTest::newRow("Return on a called number")
        << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Return << plain << false << Cell(2, 2)
        << true;
    // Enter on the keypad arrives with the keypad modifier, like the arrows above that are
    // ignored, yet it must daub: the modifier alone cannot decide whether a key is taken.
    QTest::newRow("keypad Enter on a called number")
        << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Enter << keypad << false << Cell(2, 2)
        << true;
    // From (0, 0) moveTo() sends nothing, so Space is the first key the card gets after the Tab
    // that reached it.
    QTest::newRow("Space on B row 1 at once")
        << QList<int>{Game::PlayerNumber(0, 0)} << clean << Cell(0, 0) << Qt::Key_Space << plain
        << false << Cell(0, 0) << true;
    // 43 is called, but the cursor is on row index 1 of N, which holds 44: what counts is the cell
    // under the cursor, not that some number of the card could be daubed.
    QTest::newRow("Space on a number not called")
        << QList<int>{n22} << clean << Cell(2, 1) << Qt::Key_Space << plain << false << Cell(2, 1)
        << false;
    QTest::newRow("Return on a number not called")
        << none << clean << Cell(4, 4) << Qt::Key_Return << plain << false << Cell(4, 4) << false;
    // The second press must neither take the daub back nor announce it again.
    QTest::newRow("Space on a daubed cell")
        << QList<int>{g12} << QList<Cell>{{3, 1}} << Cell(3, 1) << Qt::Key_Space << plain << false
        << Cell(3, 1) << false;
    // In this row and those below, the number under the cursor is called, so a daub would be
    // possible; only the repeat, the modifier or the wrong key prevents it.
    QTest::newRow("Space held") << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Space << plain
                                << true << Cell(2, 2) << false;
    QTest::newRow("Return held") << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Return
                                 << plain << true << Cell(2, 2) << false;
    QTest::newRow("keypad Enter held") << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Enter
                                       << keypad << true << Cell(2, 2) << false;
    QTest::newRow("Ctrl+Space") << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Space
                                << int(Qt::ControlModifier) << false << Cell(2, 2) << false;
    QTest::newRow("Shift+Return") << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Return
                                  << int(Qt::ShiftModifier) << false << Cell(2, 2) << false;
    QTest::newRow("Insert") << QList<int>{n22} << clean << Cell(2, 2) << Qt::Key_Insert << plain
                            << false << Cell(2, 2) << false;
}

void tst_CardCursor::keysOnTheCard()
{
    QFETCH(QList<int>, called);
    QFETCH(QList<Cell>, daubed);
    QFETCH(Cell, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, modifiers);
    QFETCH(bool, repeat);
    QFETCH(Cell, to);
    QFETCH(bool, daubs);

    frmPlayGame &play = cardFocused();
    // The calls come before the clicks, because a click on a number not yet called leaves its cell
    // undaubed.
    for (int n : called)
        game->call(n);
    for (Cell cell : daubed)
        QTest::mouseClick(&play.playerColumn(cell.x())(cell.y()), Qt::LeftButton);
    moveTo(from);
    CardCursor &cursor = *play.cardCursor;
    QCOMPARE(Cell(cursor.column(), cursor.row()), from);
    // Marks and announcements are taken after all the preparation, which changes both, so that the
    // differences found below come from the one key under test.
    const bingo::Marks before = play.playerMarks();
    const qsizetype told = game->services.announced.size();

    Key(key, Qt::KeyboardModifiers(modifiers), repeat);
    QCOMPARE(Cell(cursor.column(), cursor.row()), to);
    // The card keeps the focus after every key, also at an edge or when the key is ignored; an
    // arrow must not carry the focus off to a button.
    QCOMPARE(QApplication::focusWidget(), &cursor);
    QVERIFY(cursor.shown());
    bingo::Marks expected = before;
    if (daubs)
        expected[to.x()][to.y()] = true;
    QCOMPARE(play.playerMarks(), expected);
    // A daubed cell is hidden, so its visibility is always the opposite of its mark. The check
    // applies to keys that daub nothing as well, and to cells daubed beforehand.
    QCOMPARE(play.playerColumn(to.x())(to.y()).isVisibleTo(&play), !expected[to.x()][to.y()]);
    if (daubs) {
        // What a click's daub says.
        QCOMPARE(game->services.announced.size(), told + 1);
        // For N row 3, (2, 2), the text is "N 43 marked".
        QCOMPARE(game->services.announced.last().text,
                 QStringLiteral("%1 %2 marked")
                     .arg(QChar("BINGO"[to.x()]))
                     .arg(Game::PlayerNumber(to.x(), to.y())));
    } else {
        QCOMPARE(game->services.announced.size(), told);
    }
    // None of the rows daubs more than one cell, so no win may be found and no box opened.
    QVERIFY(game->services.boxes.isEmpty());
}

void tst_CardCursor::accessKeysWorkFromTheCard_data()
{
    QTest::addColumn<QString>("language");
    // English has a row of its own because it loads no translation: TranslateInto answers with an
    // empty string for it. The other rows come from one list separated by spaces, so a language
    // added there is tested too.
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : QStringLiteral(BINGO_LANGUAGES).split(u' '))
        QTest::newRow(qPrintable(language)) << language;
}

// Pause, Play and END answer their access keys, in each language's letters,
// with the card focused.
void tst_CardCursor::accessKeysWorkFromTheCard()
{
    QFETCH(QString, language);
    // Restores English however the test ends, also when a failed check returns early; otherwise
    // the tests after it would compare their English texts with translated ones.
    const auto english = qScopeGuard([] { TranslateInto(QLocale(QLocale::English)); });
    QCOMPARE(TranslateInto(QLocale(language)),
             language == QLatin1String("en") ? QString() : language);
    // The Game from init() was made before the language changed, so it is replaced. The new one is
    // built before the old one is destroyed.
    game = std::make_unique<Game>(); // its texts in the language
    frmPlayGame &play = cardFocused();
    QCOMPARE(QApplication::focusWidget(), play.cardCursor);
    // The key is read from the button's own text, so the test follows the letter each translation
    // chose. A text without a marked letter gives an empty sequence, which would press nothing;
    // hence the check before it is used.
    const QKeySequence pause = QKeySequence::mnemonic(play.cmdPause->text());
    QVERIFY(!pause.isEmpty());
    QTest::keySequence(play.cardCursor, pause);
    QTRY_VERIFY(!play.tmrCallNumber.isActive()); // an access key clicks a moment later
    QCOMPARE(QApplication::focusWidget(), play.cardCursor);
    // The same button has another text once the game is paused, and perhaps another letter, so the
    // sequence is read again and not reused.
    const QKeySequence resume = QKeySequence::mnemonic(play.cmdPause->text()); // Play's own
    QVERIFY(!resume.isEmpty());
    QTest::keySequence(play.cardCursor, resume);
    QTRY_VERIFY(play.tmrCallNumber.isActive());
    const QKeySequence end = QKeySequence::mnemonic(play.cmdEnd->text());
    QVERIFY(!end.isEmpty());
    QTest::keySequence(play.cardCursor, end);
    QTRY_COMPARE(game->services.ended, 1);
}

void tst_CardCursor::winningDaubByKeyOpensTheBoxesAsAClick()
{
    frmPlayGame &play = cardFocused();
    // Row index 2 is filled from B to O with 13, 28, 43, 58 and 73, each called just before its
    // daub; the fifth daub completes the line.
    moveTo({0, 2});
    for (int k = 0; k < ColumnCount; ++k) {
        game->call(Game::PlayerNumber(k, 2));
        QCOMPARE(play.cardCursor->column(), k);
        Key(k % 2 ? Qt::Key_Return : Qt::Key_Space);
        QVERIFY(play.playerMarks()[k][2]);
        if (k < ColumnCount - 1)
            Key(Qt::Key_Right);
    }
    // As after a click: the calls stop, the boxes follow once the key has returned.
    QVERIFY(!play.tmrCallNumber.isActive());
    // The boxes are queued and not opened inside the key's handler. None may be there yet;
    // RunQueued() then lets them come, the winner's first and the question after it.
    QVERIFY(game->services.boxes.isEmpty());
    Game::RunQueued();
    QCOMPARE(game->services.boxes.size(), 2);
    QCOMPARE(game->services.boxes[0].title, QStringLiteral("Winner"));
    QCOMPARE(game->services.boxes[1].title, QStringLiteral("Continue"));
}

void tst_CardCursor::newGameBringsTheCursorBackToB1()
{
    frmPlayGame &play = cardFocused();
    // Far from B row 1 in both directions, so that a cursor left where it was, or reset in one
    // direction only, is noticed.
    moveTo({3, 4});
    game->callComputerLine(); // the computer wins; Yes is scripted
    QVERIFY(game->chooser->isVisible());
    // The computer's card has to be scripted before the click below, which starts the next game.
    game->scriptComputerCard();
    game->chooser->cmdplay->click();
    QVERIFY(QTest::qWaitForWindowActive(&play));
    QTRY_COMPARE(QApplication::focusWidget(), play.cmdEnd); // the window opens on END, as ever
    QCOMPARE(Cell(play.cardCursor->column(), play.cardCursor->row()), Cell(0, 0));
    QTest::keyClick(play.cmdEnd, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), play.cardCursor);
    // Checked a second time because the card has now taken the focus, which must not bring the old
    // place back.
    QCOMPARE(Cell(play.cardCursor->column(), play.cardCursor->row()), Cell(0, 0));
}

void tst_CardCursor::clickGivesTheCardNoFocusAndShowsNoCursor()
{
    frmPlayGame &play = *game->start();
    QVERIFY(QTest::qWaitForWindowActive(&play));
    play.cmdPause_Click(); // no call of its own between the pictures
    // Taken after the pause, so that the pause itself is no part of the difference.
    const QImage before = Grab(&play);
    // A cell not called, the gap between two cells, a cell called.
    QTest::mouseClick(&play.lblbignno(2), Qt::LeftButton);
    // topRight() is the last pixel column inside the cell, so 7 pixels on is in the gap beside it,
    // and 10 down is level with the cell. The click goes to the window, as no cell lies there.
    const QPoint gap = play.lblbignno(2).geometry().topRight() + QPoint(7, 10);
    QTest::mouseClick(&play, Qt::LeftButton, {}, gap);
    QCOMPARE(QApplication::focusWidget(), play.cmdEnd);
    QVERIFY(!play.cardCursor->shown());
    QCOMPARE(Grab(&play), before);
    // From here on the picture may change, by the call and by the daub of 27, so only the focus
    // and the cursor are checked after this click.
    game->call(Game::PlayerNumber(1, 3));
    QTest::mouseClick(&play.lblbigino(3), Qt::LeftButton);
    QVERIFY(play.playerMarks()[1][3]);
    QCOMPARE(QApplication::focusWidget(), play.cmdEnd);
    QVERIFY(!play.cardCursor->shown());
}

// The frame round every cell: only in the gaps round it, nothing of it over a
// cell, its own or a neighbour's; all of it in the frame's own colour.
void tst_CardCursor::frameLiesInTheGapsOnly()
{
    frmPlayGame &play = cardFocused();
    // Every pixel that differs between two pictures is taken for the frame below, so no call may
    // come in between.
    play.cmdPause_Click();
    QVERIFY(QTest::qWaitForWindowExposed(&play));
    QRegion cells;
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            cells += play.playerColumn(k)(r).geometry();
    // Tab moves on to END, which gives a picture of the card without its cursor; Backtab then
    // returns to the same cell, B row 1.
    QTest::keyClick(play.cardCursor, Qt::Key_Tab);
    const QImage hidden = Grab(&play);
    QTest::keyClick(play.cmdEnd, Qt::Key_Backtab);
    for (int r = 0; r < RowCount; ++r) {
        for (int k = 0; k < ColumnCount; ++k) {
            QCOMPARE(Cell(play.cardCursor->column(), play.cardCursor->row()), Cell(k, r));
            const QImage shown = Grab(&play);
            const QRect cell = play.playerColumn(k)(r).geometry();
            const QRect frame = play.cardCursor->frameRect(play.playerColumn(k)(r));
            // Only the card changes as its focus comes and goes: END's own
            // focus frame is END's.
            const QRect area = play.cardCursor->geometry();
            // The frame as really painted: the pixels of the card that differ from the picture
            // without it. Each must have the frame's colour exactly, so a blended edge would fail.
            QRegion changed;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (shown.pixel(x, y) != hidden.pixel(x, y)) {
                        changed += QRect(x, y, 1, 1);
                        QCOMPARE(QColor(shown.pixel(x, y)),
                                 QColor(PlayGameLayout::CardCursorColour));
                    }
            // The frame as it should be: its outer rectangle less the same rectangle drawn in by
            // the frame's width on all four sides.
            const QRegion ring =
                QRegion(frame)
                - QRegion(frame.adjusted(CardCursor::FrameWidth, CardCursor::FrameWidth,
                                         -CardCursor::FrameWidth, -CardCursor::FrameWidth));
            // Both differences being empty means the two regions are equal: the first finds parts
            // of the ring not painted, the second finds paint outside the ring.
            QCOMPARE(ring - changed, QRegion());
            QCOMPARE(changed - ring, QRegion());
            // Against all 25 cells together, so a frame that reaches into a neighbour fails even
            // if it keeps clear of its own cell.
            QVERIFY(!changed.intersects(cells));
            // Round its own cell, whole and with a gap: no pixel of it touches the cell.
            QVERIFY(ring.boundingRect().contains(
                cell.adjusted(-CardCursor::FrameGap, -CardCursor::FrameGap, CardCursor::FrameGap,
                              CardCursor::FrameGap)));
            // The cell widened by the gap must lie within the ring's outer bounds, by the check
            // above, and touch none of the ring itself: together they say that the frame surrounds
            // the cell at no less than that distance.
            QVERIFY(!ring.intersects(cell.adjusted(-CardCursor::FrameGap, -CardCursor::FrameGap,
                                                   CardCursor::FrameGap, CardCursor::FrameGap)));
            // Walks the card as one reads it: Right up to O, then Home back to B before Down.
            // After the last row Down has nowhere to go and changes nothing.
            Key(k < ColumnCount - 1 ? Qt::Key_Right : Qt::Key_Home);
        }
        Key(Qt::Key_Down);
    }
}

void tst_CardCursor::cardIsOneTableOfItsCells()
{
    frmPlayGame &play = *game->start();
    QAccessibleInterface *card = Accessible(play.cardCursor);
    QCOMPARE(card->role(), QAccessible::Table);
    QCOMPARE(card->text(QAccessible::Name), QStringLiteral("Your card"));
    QCOMPARE(card->text(QAccessible::Description), frmPlayGame::CardKeys());
    // The comparison above would pass whatever CardKeys() said; this one makes sure that the help
    // names a key that daubs.
    QVERIFY(card->text(QAccessible::Description).contains(QStringLiteral("Space")));
    QVERIFY(card->state().focusable);
    QAccessibleTableInterface *table = card->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(card->childCount(), 25);
    // Rows and columns run from 0 to 4; one past the end gives no cell instead of a wrong one.
    QVERIFY(!table->cellAt(5, 0));
    QVERIFY(!table->cellAt(0, 5));
    for (int r = 0; r < RowCount; ++r)
        for (int k = 0; k < ColumnCount; ++k) {
            // The table takes (row, column), playerColumn() the column first. Children are
            // numbered row by row: G row 2, k = 3 and r = 1, is child 1 x 5 + 3 = 8.
            QAccessibleInterface *cell = Accessible(&play.playerColumn(k)(r));
            QCOMPARE(table->cellAt(r, k), cell);
            QCOMPARE(card->child(r * 5 + k), cell);
            QCOMPARE(card->indexOfChild(cell), r * 5 + k);
            QCOMPARE(cell->parent(), card);
            QCOMPARE(
                cell->text(QAccessible::Name),
                QStringLiteral("Your %1 %2").arg(QChar("BINGO"[k])).arg(Game::PlayerNumber(k, r)));
        }
    // The window holds the card; the card, not the window, holds its cells.
    QAccessibleInterface *window = Accessible(&play);
    QCOMPARE(card->parent(), window);
    QVERIFY(window->indexOfChild(card) >= 0);
    // A child that names another parent would be reached by two ways in the tree and could be read
    // twice; a cell still listed under the window would fail here.
    for (int i = 0; i < window->childCount(); ++i)
        QVERIFY(window->child(i)->parent() == window);
}

// Qt hands the focus events to a live screen-reader bridge only (e2e_keyboard
// follows them through AT-SPI); here, what the reader reads when it asks.
void tst_CardCursor::readerFollowsTheCursor()
{
    frmPlayGame &play = *game->start();
    QVERIFY(QTest::qWaitForWindowActive(&play));
    QAccessibleInterface *card = Accessible(play.cardCursor);
    // The window opens on END, so no cell may claim the focus, although the cursor already has its
    // place on B row 1.
    QVERIFY(FocusedCells(play).isEmpty());
    QVERIFY(!card->focusChild());
    QTest::keyClick(play.cmdEnd, Qt::Key_Backtab);
    QVERIFY(card->state().focused);
    QCOMPARE(FocusedCells(play), QList<QObject *>{&play.lblbigbno(0)});
    QCOMPARE(card->focusChild(), Accessible(&play.lblbigbno(0)));

    // The path is O row 1, O row 5, O row 4. At each stop exactly one cell is focused, so the cell
    // just left has given the focus up.
    Key(Qt::Key_End);
    QCOMPARE(FocusedCells(play), QList<QObject *>{&play.lblbigono(0)});
    Key(Qt::Key_PageDown);
    QCOMPARE(FocusedCells(play), QList<QObject *>{&play.lblbigono(4)});
    Key(Qt::Key_Up);
    QCOMPARE(FocusedCells(play), QList<QObject *>{&play.lblbigono(3)});
    QCOMPARE(card->focusChild(), Accessible(&play.lblbigono(3)));

    // Away from the card no cell is focused.
    QTest::keyClick(play.cardCursor, Qt::Key_Tab);
    QVERIFY(FocusedCells(play).isEmpty());
    QVERIFY(!card->focusChild());
}

void tst_CardCursor::cellsSayWhetherCalledOrDaubed()
{
    frmPlayGame &play = cardFocused();
    // Asks the cell anew at each use, so the answer is its state at that moment.
    const auto said = [&](int k, int r) {
        return Accessible(&play.playerColumn(k)(r))->text(QAccessible::Description);
    };
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            QCOMPARE(said(k, r), QStringLiteral("not called"));
    // N rows 2 and 4 are called, 44 and 42, while row 3 between them, 43, is not and must go on
    // saying so.
    game->call(Game::PlayerNumber(2, 1));
    game->call(Game::PlayerNumber(2, 3));
    QCOMPARE(said(2, 1), QStringLiteral("called"));
    QCOMPARE(said(2, 3), QStringLiteral("called"));
    QCOMPARE(said(2, 2), QStringLiteral("not called"));
    // One of the two is daubed by key and the other by click; the reader must be told the same of
    // both.
    moveTo({2, 1});
    Key(Qt::Key_Space);
    QCOMPARE(said(2, 1), QStringLiteral("daubed"));
    QTest::mouseClick(&play.lblbignno(3), Qt::LeftButton);
    QCOMPARE(said(2, 3), QStringLiteral("daubed"));

    // The next game starts with every cell not called.
    game->callComputerLine();
    game->scriptComputerCard();
    game->chooser->cmdplay->click();
    QCOMPARE(said(2, 1), QStringLiteral("not called"));
    QCOMPARE(said(2, 3), QStringLiteral("not called"));
}

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in this source file and
// in no header, so its moc output has to be included after it.
QTEST_MAIN(tst_CardCursor)
#include "tst_cardcursor.moc"
