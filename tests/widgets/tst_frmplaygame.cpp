// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fixture.h"
#include "Fonts.h"
#include "Ink.h"

#include <QFontInfo>

using namespace bingo;

using bingo::ColumnOffset;

namespace {

// Marks and labels never disagree: a cell is marked exactly when it is hidden.
bool MarksMatchLabels(frmPlayGame &play)
{
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            if (play.playerMarks()[k][r] == play.playerColumn(k)(r).isVisibleTo(&play)
                || play.computerMarks()[k][r] == play.computerColumn(k)(r).isVisibleTo(&play))
                return false;
    return true;
}

// Where the board's ith number of every row starts: row B's fixed cells
// and its gaps, one after another.
int BoardLeft(int i)
{
    const TwipRect &first = PlayGameLayout::BoardRows[0]->Rect;
    return first.Left + (i - 1) * (first.Width + PlayGameLayout::BoardGap);
}

int VisibleBoardLabels(frmPlayGame &play)
{
    int visible = 0;
    for (int k = 0; k < 5; ++k)
        for (int i = 1; i <= 15; ++i)
            visible += play.boardRow(k)(i).isVisibleTo(&play);
    return visible;
}

// The fresh state every game starts in, the first and every later one.
void VerifyFreshGame(Game &game)
{
    frmPlayGame &play = *game.play();
    QVERIFY(play.isVisible());
    QVERIFY(!game.chooser->isVisible());
    QVERIFY(play.tmrCallNumber.isActive());
    QCOMPARE(play.cmdPause->text(), QStringLiteral("&Pause"));
    QCOMPARE(play.lblNumX->text(), QString());
    QCOMPARE(VisibleBoardLabels(play), 0);
    for (int n = 1; n <= 75; ++n)
        QVERIFY(!game.state.Called[n]);
    for (int k = 0; k < 5; ++k) {
        for (int r = 0; r < 5; ++r) {
            QVERIFY(play.playerColumn(k)(r).isVisibleTo(&play));
            QVERIFY(play.computerColumn(k)(r).isVisibleTo(&play));
            QCOMPARE(play.playerColumn(k)(r).text(), QString::number(game.state.PlayerCard[k][r]));
            QCOMPARE(play.computerColumn(k)(r).text(),
                     QString::number(game.state.ComputerCard[k][r]));
        }
    }
    QVERIFY(MarksMatchLabels(play));
}

// A click as a player makes it, and what follows it: the boxes after a
// winning mark come once the click has returned.
void ClickCell(frmPlayGame &play, int column, int row)
{
    QTest::mouseClick(&play.playerColumn(column)(row), Qt::LeftButton);
    Game::RunQueued();
}

} // namespace

class tst_frmPlayGame : public QObject {
    Q_OBJECT
private slots:
    void init() { game = std::make_unique<Game>(); }
    void cleanup() { game.reset(); }

    void firstGameStartsFresh();
    void windowHasItsFixedFrameAndFocusOnEnd();
    void callIntervalIsTheDesigns();
    void timerCallsAtItsIntervalPrecisely();
    void boardIsPlacedByItsRule();
    void everyBoardRowStepsAsRowB_data();
    void everyBoardRowStepsAsRowB();
    void computersLettersStandOverItsColumns();
    void cardsAreLaidOut_data();
    void cardsAreLaidOut();
    void labelsHaveTheirFontsAndStyles();
    void tickShowsTheCall_data();
    void tickShowsTheCall();
    void tickMarksTheComputersCellAndChecksOnce();
    void clickMarksOnlyACalledCell();
    void clickOnComputerCardOrBoardDoesNothing();
    void pauseStopsAndResumesTheCalls();
    void computerWinsAScriptedGame();
    void playerWinsAScriptedGameAndLeaves();
    void playAgainIsSignalledOnlyOnYes_data();
    void playAgainIsSignalledOnlyOnYes();
    void playerWinsWhilePausedAndPlaysAgain();
    void oneCallCompletingBothCardsLetsTheComputerWin();
    void nothingHappensBetweenTheWinningMarkAndItsBoxes();
    void newGameStartsFreshEveryTime();
    void numberOfTheLastGameCanBeCalledAgain();
    void refusedCardKeepsTheFinishedGame();
    void endAndCloseEndTheProcess();

private:
    std::unique_ptr<Game> game;
};

void tst_frmPlayGame::firstGameStartsFresh()
{
    QVERIFY(game->start());
    QVERIFY(game->play()->tmrCallNumber.isActive()); // the load starts the calls
    VerifyFreshGame(*game);
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(game->state.PlayerCard[k][r], Game::PlayerNumber(k, r));
            QCOMPARE(game->state.ComputerCard[k][r], Game::ComputerNumber(k, r));
        }
    // The headings stay visible while the board is hidden.
    frmPlayGame &play = *game->play();
    for (QWidget *heading :
         {static_cast<QWidget *>(play.lblB), static_cast<QWidget *>(play.lblO),
          static_cast<QWidget *>(play.lblCalled), static_cast<QWidget *>(play.lblMyCards),
          static_cast<QWidget *>(play.lblCpuBingo)})
        QVERIFY(heading->isVisible());
}

void tst_frmPlayGame::windowHasItsFixedFrameAndFocusOnEnd()
{
    frmPlayGame &play = *game->start();
    QCOMPARE(play.windowTitle(), QStringLiteral("Play Bingo!"));
    QCOMPARE(play.size(),
             QSize(Pixels(PlayGameLayout::ClientWidth), Pixels(PlayGameLayout::ClientHeight)));
    QCOMPARE(play.minimumSize(), play.maximumSize());
    QVERIFY(!(play.windowFlags()
              & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QVERIFY(QTest::qWaitForWindowActive(&play));
    QCOMPARE(QApplication::focusWidget(), play.cmdEnd);
    QTest::keyClick(play.cmdEnd, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), play.cmdPause);
    QTest::keyClick(play.cmdPause, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), play.cardCursor); // the two buttons, then the card
    QTest::keyClick(play.cardCursor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), play.cmdEnd);
}

// The design calls a number every 3 seconds. This is the one test that holds
// the game to it; every other one follows CallInterval.
void tst_frmPlayGame::callIntervalIsTheDesigns()
{
    QVERIFY2(frmPlayGame::CallInterval == 3000,
             qPrintable(QStringLiteral("the game calls every %1 ms; the design calls every 3 s")
                            .arg(int(frmPlayGame::CallInterval))));
}

void tst_frmPlayGame::timerCallsAtItsIntervalPrecisely()
{
    frmPlayGame &play = *game->start();
    QCOMPARE(play.tmrCallNumber.interval(), int(frmPlayGame::CallInterval));
    QCOMPARE(play.tmrCallNumber.timerType(), Qt::PreciseTimer);
    QVERIFY(!play.tmrCallNumber.isSingleShot());
    QVERIFY(play.tmrCallNumber.isActive());
}

void tst_frmPlayGame::boardIsPlacedByItsRule()
{
    frmPlayGame &play = *game->start();
    for (int k = 0; k < 5; ++k) {
        const TwipRect &design = PlayGameLayout::BoardRows[k]->Rect;
        ControlArray<Label> &row = play.boardRow(k);
        QCOMPARE(row.lowest(), 1);
        QCOMPARE(row.highest(), 15);
        QCOMPARE(row(1).leftTwips(), design.Left);
        for (int i = 1; i <= 15; ++i) {
            const Label &number = row(i);
            QCOMPARE(number.text(), QString::number(ColumnOffset(k) + i));
            QCOMPARE(number.topTwips(), design.Top);
            QCOMPARE(number.y(), Pixels(design.Top));
            QVERIFY(!number.isVisibleTo(&play));
            if (i > 1)
                QCOMPARE(number.leftTwips(), row(i - 1).leftTwips() + row(i - 1).widthTwips()
                                                 + PlayGameLayout::BoardGap);
            // The caption fits its label; only row B keeps one fixed width.
            QVERIFY(number.fontMetrics().horizontalAdvance(number.text()) <= number.width() + 1);
            if (k == 0)
                QCOMPARE(number.widthTwips(), design.Width);
        }
        // The last number ends left of the buttons.
        QVERIFY(row(15).leftTwips() + row(15).widthTwips()
                < PlayGameLayout::Design("cmdEnd").Rect.Left);
        QVERIFY(row(15).geometry().right() < play.cmdEnd->x());
    }
    QCOMPARE(play.lblBno(15).leftTwips(), BoardLeft(15));
}

void tst_frmPlayGame::everyBoardRowStepsAsRowB_data()
{
    QTest::addColumn<int>("column");
    for (int k = 0; k < 5; ++k)
        QTest::addRow("%c", "BINGO"[k]) << k;
}

// Two-digit numbers as wide as row B's fixed cells keep every row on row B's
// step, so the 15th numbers stand one above the other.
void tst_frmPlayGame::everyBoardRowStepsAsRowB()
{
    QFETCH(int, column);
    frmPlayGame &play = *game->start();
    ControlArray<Label> &row = play.boardRow(column);
    for (int i = 1; i <= 15; ++i) {
        const Label &number = row(i);
        QCOMPARE(number.leftTwips(), BoardLeft(i));
        QCOMPARE(number.x(), Pixels(BoardLeft(i)));
        if (number.text().size() == 2)
            QCOMPARE(number.width(), 12);
    }
    QVERIFY(std::abs(row(15).x() - Pixels(BoardLeft(15))) <= 1);
    QCOMPARE(row(15).x(), play.lblBno(15).x());
}

// The blanks of "B     I     N    G    O" stand each letter over its column
// of the computer's card, as drawn.
void tst_frmPlayGame::computersLettersStandOverItsColumns()
{
    frmPlayGame &play = *game->start();
    QVERIFY(QTest::qWaitForWindowExposed(&play));
    Label &letters = *play.lblCpuBingo;
    QCOMPARE(letters.text(), QStringLiteral("B     I     N    G    O"));
    const QImage shown = Grab(&play);
    letters.QLabel::setText(QString());
    const QImage blank = Grab(&play);
    letters.QLabel::setText(QStringLiteral("B     I     N    G    O"));

    const Ink ink = InkBetween(shown, blank, letters.geometry());
    QVERIFY(ShowsWhole(ink, letters.font(), letters.text()));
    QCOMPARE(ink.columnRuns.size(), 5);
    int farthest = 0;
    QStringList where;
    for (int k = 0; k < 5; ++k) {
        const int column = play.computerColumn(k)(0).x();
        farthest = std::max(farthest, std::abs(ink.columnRuns[k] - column));
        where << QStringLiteral("%1 at %2 over %3")
                     .arg(QLatin1Char("BINGO"[k]))
                     .arg(ink.columnRuns[k])
                     .arg(column);
    }
    QVERIFY2(farthest <= 2, qPrintable(where.join(QStringLiteral(", "))));
}

void tst_frmPlayGame::cardsAreLaidOut_data()
{
    QTest::addColumn<bool>("player");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("geometry");

    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r) {
            QTest::addRow("computer %c%d", "BINGO"[k], r)
                << false << k << r
                << Designed(*PlayGameLayout::ComputerColumns[k], r, PlayGameLayout::ComputerStep);
            QTest::addRow("player %c%d", "BINGO"[k], r)
                << true << k << r
                << Designed(*PlayGameLayout::PlayerColumns[k], r, PlayGameLayout::PlayerStep);
        }
}

void tst_frmPlayGame::cardsAreLaidOut()
{
    QFETCH(bool, player);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QRect, geometry);
    frmPlayGame &play = *game->start();
    const Label &cell = player ? play.playerColumn(column)(row) : play.computerColumn(column)(row);
    QCOMPARE(cell.geometry(), geometry);
    QVERIFY(QRect(QPoint(), play.size()).contains(cell.geometry()));
    const Label &first = player ? play.playerColumn(column)(0) : play.computerColumn(column)(0);
    QCOMPARE(cell.font(), first.font());
    QCOMPARE(cell.alignment(), first.alignment());
    QCOMPARE(cell.frameShape(), QFrame::Box);
    QVERIFY(cell.autoFillBackground());
}

void tst_frmPlayGame::labelsHaveTheirFontsAndStyles()
{
    frmPlayGame &play = *game->start();
    const QString dialog = QString::fromLatin1(DialogFamily);

    QCOMPARE(QFontInfo(play.lblNumX->font()).family(), QString::fromLatin1(DisplayFamily));
    QCOMPARE(play.lblNumX->font().pixelSize(), 35);
    QVERIFY(play.lblNumX->font().bold());
    QCOMPARE(play.lblNumX->geometry(), Designed(PlayGameLayout::Design("lblNumX")));
    QCOMPARE(play.lblNumX->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(play.lblNumX->frameShape(), QFrame::Box);
    QVERIFY(!play.lblNumX->autoFillBackground());

    QCOMPARE(QFontInfo(play.lblbigbno(0).font()).family(), dialog);
    QCOMPARE(play.lblbigbno(0).font().pixelSize(), 24);
    QVERIFY(play.lblbigbno(0).font().bold());
    QCOMPARE(play.lblbigbno(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(play.lblCpuB(0).font().pixelSize(), 11);
    QVERIFY(!play.lblCpuB(0).font().bold());
    QCOMPARE(play.lblCpuB(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    for (Label *heading : {play.lblNewNum, play.lblCalled, play.lblMyCards, play.lblCPUnos,
                           play.lblCpuBingo, play.lblbigB, play.lblbigo}) {
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(128, 255, 128));
        QVERIFY(!heading->autoFillBackground());
    }
    Label *letters[] = {play.lblB, play.lblI, play.lblN, play.lblG, play.lblO};
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(letters[k]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(letters[k]->pos(), Designed(*PlayGameLayout::BoardLetters[k]).topLeft());
    }
    QCOMPARE(play.lblIno(1).palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(play.cmdEnd->text(), QStringLiteral("&END"));
    QCOMPARE(play.cmdEnd->geometry(), Designed(PlayGameLayout::Design("cmdEnd")));
    QCOMPARE(play.cmdPause->geometry(), Designed(PlayGameLayout::Design("cmdPause")));
    QCOMPARE(play.lblCpuBingo->text(), QStringLiteral("B     I     N    G    O"));
    QCOMPARE(play.lblCpuBingo->geometry(), Designed(PlayGameLayout::Design("lblCpuBingo")));
}

void tst_frmPlayGame::tickShowsTheCall_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("index");

    QTest::newRow("1") << 1 << "B01" << 0 << 1;
    QTest::newRow("9") << 9 << "B09" << 0 << 9;
    QTest::newRow("10") << 10 << "B10" << 0 << 10;
    QTest::newRow("15") << 15 << "B15" << 0 << 15;
    QTest::newRow("16") << 16 << "I16" << 1 << 1;
    QTest::newRow("30") << 30 << "I30" << 1 << 15;
    QTest::newRow("31") << 31 << "N31" << 2 << 1;
    QTest::newRow("45") << 45 << "N45" << 2 << 15;
    QTest::newRow("46") << 46 << "G46" << 3 << 1;
    QTest::newRow("60") << 60 << "G60" << 3 << 15;
    QTest::newRow("61") << 61 << "O61" << 4 << 1;
    QTest::newRow("75") << 75 << "O75" << 4 << 15;
}

void tst_frmPlayGame::tickShowsTheCall()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(int, index);
    frmPlayGame &play = *game->start();
    game->call(number);
    QCOMPARE(play.lblNumX->text(), text);
    QVERIFY(play.boardRow(column)(index).isVisible());
    QCOMPARE(play.boardRow(column)(index).text(), QString::number(number));
    QCOMPARE(VisibleBoardLabels(play), 1);
    // The latest call replaces the one before.
    game->call(number == 40 ? 41 : 40);
    QCOMPARE(play.lblNumX->text(), number == 40 ? QStringLiteral("N41") : QStringLiteral("N40"));
    QVERIFY(play.boardRow(column)(index).isVisible());
}

void tst_frmPlayGame::tickMarksTheComputersCellAndChecksOnce()
{
    frmPlayGame &play = *game->start();
    game->call(Game::ComputerNumber(2, 3)); // the computer holds it at N3
    QVERIFY(!play.lblcpun(3).isVisible());
    QVERIFY(play.computerMarks()[2][3]);
    QVERIFY(MarksMatchLabels(play));

    game->call(14); // not on the computer's card
    int hidden = 0;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            hidden += !play.computerColumn(k)(r).isVisible();
    QCOMPARE(hidden, 1);
    // The player's card is marked by the player only.
    QVERIFY(play.lblbigbno(1).isVisible());
    QVERIFY(MarksMatchLabels(play));
    QVERIFY(game->services.boxes.isEmpty());
}

void tst_frmPlayGame::clickMarksOnlyACalledCell()
{
    frmPlayGame &play = *game->start();
    const int n = Game::PlayerNumber(3, 1);
    ClickCell(play, 3, 1);
    QVERIFY(play.lblbiggno(1).isVisible());
    QVERIFY(!play.playerMarks()[3][1]);

    game->call(n);
    game->call(5);
    game->call(70); // the cell need not be marked at once
    ClickCell(play, 3, 1);
    QVERIFY(!play.lblbiggno(1).isVisible());
    QVERIFY(play.playerMarks()[3][1]);
    QVERIFY(MarksMatchLabels(play));

    // The number comes from the card, not from the label's text.
    play.lblbigbno(0).setCaption(QStringLiteral("5"));
    ClickCell(play, 0, 0); // holds 15, not called
    QVERIFY(play.lblbigbno(0).isVisible());
    QVERIFY(game->services.boxes.isEmpty());
}

void tst_frmPlayGame::clickOnComputerCardOrBoardDoesNothing()
{
    frmPlayGame &play = *game->start();
    game->call(Game::ComputerNumber(0, 1));
    game->call(Game::ComputerNumber(1, 1));
    QTest::mouseClick(&play.lblCpuB(0), Qt::LeftButton);
    QTest::mouseClick(&play.lblcpuI(0), Qt::LeftButton);
    QTest::mouseClick(&play.lblBno(2), Qt::LeftButton);
    QVERIFY(play.lblCpuB(0).isVisible());
    QVERIFY(play.lblcpuI(0).isVisible());
    QVERIFY(play.lblBno(2).isVisible());
    QVERIFY(MarksMatchLabels(play));
}

void tst_frmPlayGame::pauseStopsAndResumesTheCalls()
{
    frmPlayGame &play = *game->start();
    play.cmdPause->click();
    QVERIFY(!play.tmrCallNumber.isActive());
    QCOMPARE(play.cmdPause->text(), QStringLiteral("&Play"));

    // Called cells can still be marked while paused.
    game->call(Game::PlayerNumber(4, 4));
    ClickCell(play, 4, 4);
    QVERIFY(!play.lblbigono(4).isVisible());

    play.cmdPause->click();
    QVERIFY(play.tmrCallNumber.isActive());
    // A full interval, less what a loaded machine takes between the two lines.
    QCOMPARE(play.tmrCallNumber.remainingTime() > frmPlayGame::CallInterval - 100, true);
    QCOMPARE(play.cmdPause->text(), QStringLiteral("&Pause"));
}

void tst_frmPlayGame::computerWinsAScriptedGame()
{
    frmPlayGame &play = *game->start();
    QList<int> selections;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            selections << game->chooser->selectedPosition(k, r);
    bool timerOffWhileOpen = true;
    game->services.whileBoxOpen = [&] {
        timerOffWhileOpen = timerOffWhileOpen && !play.tmrCallNumber.isActive();
    };
    game->services.answers = {true};

    for (int r = 0; r < 4; ++r)
        game->call(Game::ComputerNumber(0, r));
    QVERIFY(game->services.boxes.isEmpty()); // four of five is no line
    game->call(Game::ComputerNumber(0, 4));

    QCOMPARE(game->services.boxes.size(), 2);
    QCOMPARE(game->services.boxes[0].text, QStringLiteral("Computer gets  bingo, you lose"));
    QCOMPARE(game->services.boxes[0].title, QStringLiteral("Loser"));
    QVERIFY(!game->services.boxes[0].question);
    QCOMPARE(game->services.boxes[1].text, QStringLiteral("Play again?"));
    QCOMPARE(game->services.boxes[1].title, QStringLiteral("Continue"));
    QVERIFY(game->services.boxes[1].question);
    QVERIFY(timerOffWhileOpen);

    // Yes: back to the same card, the finished game left on the hidden window.
    QVERIFY(!play.isVisible());
    QVERIFY(!play.tmrCallNumber.isActive());
    QVERIFY(game->chooser->isVisible());
    QCOMPARE(play.lblNumX->text(), QStringLiteral("B05"));
    QCOMPARE(VisibleBoardLabels(play), 5);
    QList<int> after;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            after << game->chooser->selectedPosition(k, r);
    QCOMPARE(after, selections);
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            QCOMPARE(game->chooser->list(k, r).count(), 15);
    QCOMPARE(game->services.ended, 0);
}

void tst_frmPlayGame::playerWinsAScriptedGameAndLeaves()
{
    frmPlayGame &play = *game->start();
    game->services.answers = {false};
    // Row 2 of the player's card; none of its numbers is on the computer's card.
    for (int k = 0; k < 5; ++k)
        game->call(Game::PlayerNumber(k, 2));
    QVERIFY(game->services.boxes.isEmpty());
    for (int k = 0; k < 4; ++k)
        ClickCell(play, k, 2);
    QVERIFY(game->services.boxes.isEmpty());
    ClickCell(play, 4, 2);

    QCOMPARE(game->services.boxes.size(), 2);
    QCOMPARE(game->services.boxes[0].text, QStringLiteral("You got Bingo!! You WON!"));
    QCOMPARE(game->services.boxes[0].title, QStringLiteral("Winner"));
    QCOMPARE(game->services.boxes[1].text, QStringLiteral("Play again?"));
    // Pins No as the end of the process, as Exit and END are: nothing after it acts.
    QCOMPARE(game->services.ended, 1);
    QVERIFY(!game->chooser->isVisible());
    QVERIFY(!play.tmrCallNumber.isActive());
}

void tst_frmPlayGame::playAgainIsSignalledOnlyOnYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// The play window tells whoever listens, after it has hidden, and only for
// Yes; No ends the process without a word to the chooser.
void tst_frmPlayGame::playAgainIsSignalledOnlyOnYes()
{
    QFETCH(bool, yes);
    frmPlayGame &play = *game->start();
    game->services.answers = {yes};
    QList<bool> visibleWhenSignalled;
    connect(&play, &frmPlayGame::playAgainRequested, this,
            [&] { visibleWhenSignalled << play.isVisible(); });
    game->callComputerLine();
    QCOMPARE(game->services.boxes.size(), 2);
    QCOMPARE(visibleWhenSignalled, yes ? QList<bool>{false} : QList<bool>{});
    QCOMPARE(game->services.ended, yes ? 0 : 1);
    QCOMPARE(game->chooser->isVisible(), yes);
}

void tst_frmPlayGame::playerWinsWhilePausedAndPlaysAgain()
{
    frmPlayGame &play = *game->start();
    for (int r = 0; r < 5; ++r)
        game->call(Game::PlayerNumber(1, r)); // column I of the player's card
    play.cmdPause->click();
    for (int r = 0; r < 5; ++r)
        ClickCell(play, 1, r);
    QCOMPARE(game->services.boxes.size(), 2);
    QCOMPARE(game->services.boxes[0].title, QStringLiteral("Winner"));
    QCOMPARE(play.cmdPause->text(), QStringLiteral("&Play")); // the outcome leaves it as it was
    QVERIFY(game->chooser->isVisible());

    game->scriptComputerCard();
    game->chooser->cmdplay->click();
    VerifyFreshGame(*game);
    play.cmdPause->click(); // the first click pauses
    QVERIFY(!play.tmrCallNumber.isActive());
}

void tst_frmPlayGame::oneCallCompletingBothCardsLetsTheComputerWin()
{
    // Pins the computer's win: the tick marks the computer's card and checks it
    // at once, while the player has yet to click the number.
    frmPlayGame &play = *game->start();
    // Player: a card whose column B equals the computer's, so B5 completes both.
    play.hide();
    game->chooser->show();
    for (int r = 0; r < 5; ++r)
        game->chooser->setSelectedPosition(0, r, r);
    game->scriptComputerCard();
    game->chooser->cmdplay->click();
    for (int r = 0; r < 4; ++r) {
        game->call(r + 1);
        ClickCell(play, 0, r);
    }
    QVERIFY(game->services.boxes.isEmpty());
    game->call(5);
    QCOMPARE(game->services.boxes.size(), 2);
    QCOMPARE(game->services.boxes[0].title, QStringLiteral("Loser"));
}

void tst_frmPlayGame::nothingHappensBetweenTheWinningMarkAndItsBoxes()
{
    // The boxes follow the winning click instead of opening inside it; in
    // between the calls are off, and no press or Pause counts.
    frmPlayGame &play = *game->start();
    for (int r = 0; r < 5; ++r)
        game->call(Game::PlayerNumber(2, r)); // column N of the player's card
    game->call(Game::PlayerNumber(4, 0));
    for (int r = 0; r < 4; ++r)
        ClickCell(play, 2, r);
    QTest::mouseClick(&play.lblbignno(4), Qt::LeftButton);
    QVERIFY(!play.tmrCallNumber.isActive());
    QVERIFY(game->services.boxes.isEmpty());
    play.cmdPause->click();
    QVERIFY(!play.tmrCallNumber.isActive());
    QCOMPARE(play.cmdPause->text(), QStringLiteral("&Pause"));
    QTest::mouseClick(&play.lblbigono(0), Qt::LeftButton);
    QVERIFY(!play.playerMarks()[4][0]);
    Game::RunQueued();
    QCOMPARE(game->services.boxes.size(), 2);
    QCOMPARE(game->services.boxes[0].title, QStringLiteral("Winner"));
    QVERIFY(game->chooser->isVisible());
}

void tst_frmPlayGame::newGameStartsFreshEveryTime()
{
    frmPlayGame *first = game->start();
    for (int round = 0; round < 4; ++round) {
        game->services.boxes.clear();
        if (round % 2 == 0) {
            game->callComputerLine();
        } else {
            for (int k = 0; k < 5; ++k) {
                game->call(Game::PlayerNumber(k, k));
                ClickCell(*first, k, k);
            }
        }
        QCOMPARE(game->services.boxes.size(), 2);
        QVERIFY(game->chooser->isVisible());

        // The same card again, against a new computer card.
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 5; ++k)
                game->random.script(ScriptedRandom::Position((r + round + 1) % 15));
        game->chooser->cmdplay->click();
        QCOMPARE(game->play(), first); // never loaded twice
        VerifyFreshGame(*game);
        QCOMPARE(game->state.ComputerCard[0][0], (round + 1) % 15 + 1);
        for (int k = 0; k < 5; ++k)
            for (int r = 0; r < 5; ++r)
                QCOMPARE(game->state.PlayerCard[k][r], Game::PlayerNumber(k, r));
        QCOMPARE(first->boardRow(4)(15).text(), QStringLiteral("75"));
        // The focus it gets when it becomes active.
        QCOMPARE(first->focusWidget(), first->cmdEnd);
    }
}

void tst_frmPlayGame::numberOfTheLastGameCanBeCalledAgain()
{
    frmPlayGame &play = *game->start();
    game->callComputerLine();
    game->scriptComputerCard();
    game->chooser->cmdplay->click();
    game->call(Game::ComputerNumber(0, 2));
    QCOMPARE(play.lblNumX->text(), QStringLiteral("B03"));
    QVERIFY(play.lblBno(3).isVisible());
    QVERIFY(!play.lblCpuB(2).isVisible());
}

void tst_frmPlayGame::refusedCardKeepsTheFinishedGame()
{
    // Pins the reset to an accepted card: a refused one leaves the finished game as it is.
    frmPlayGame &play = *game->start();
    game->callComputerLine();
    game->chooser->list(2, 2).setCurrentIndex(game->chooser->selectedPosition(2, 0));
    game->chooser->cmdplay->click();
    QVERIFY(game->chooser->isVisible());
    QVERIFY(!play.isVisible());
    QCOMPARE(play.lblNumX->text(), QStringLiteral("B05"));
    QVERIFY(!play.tmrCallNumber.isActive());
}

void tst_frmPlayGame::endAndCloseEndTheProcess()
{
    frmPlayGame &play = *game->start();
    play.cmdEnd->click();
    QCOMPARE(game->services.ended, 1);
    play.cmdPause->click();
    play.cmdEnd->click();
    QCOMPARE(game->services.ended, 2);
    // Pins a close request as END: closing the window alone would leave the
    // game running with no window to end it from.
    QVERIFY(!play.close());
    QCOMPARE(game->services.ended, 3);
    QVERIFY(game->services.boxes.isEmpty());
}

QTEST_MAIN(tst_frmPlayGame)
#include "tst_frmplaygame.moc"
