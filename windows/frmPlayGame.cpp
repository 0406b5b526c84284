// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "frmPlayGame.h"

#include "CallerVoice.h"
#include "CardRules.h"
#include "Logging.h"
#include "Module1.h"
#include "NumberCaller.h"
#include "PlayGameLayout.h"
#include "ReachableControl.h"
#include "Services.h"
#include "ShownToReaders.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <vector>

namespace bingo {

using PlayGameLayout::Design;

namespace {

QString Letter(int column)
{
    return QString(QChar::fromLatin1(ColumnLetters[column]));
}

} // namespace

frmPlayGame::frmPlayGame(Module1 &state, RandomSource &random, Services &services,
                         const CardLists &lists)
    //: Title of the window in which the game is played.
    : FixedWindow(tr("Play Bingo!"), PlayGameLayout::ClientWidth, PlayGameLayout::ClientHeight,
                  PlayPicture),
      m_state(state),
      m_random(random),
      m_services(services),
      m_lists(lists),
      m_boardLetters{&lblB, &lblI, &lblN, &lblG, &lblO},
      m_board{&lblBno, &lblIno, &lblNNO, &lblgno, &lblOno},
      m_computer{&lblCpuB, &lblcpuI, &lblcpun, &lblcpug, &lblcpuo},
      m_player{&lblbigbno, &lblbigino, &lblbignno, &lblbiggno, &lblbigono}
{
    tmrCallNumber.setTimerType(Qt::PreciseTimer); // the default may fire 5% early
    tmrCallNumber.setInterval(CallInterval);

    //: Button that ends the game at once, in capitals. "&" marks the access
    //: key; END and Pause (or Play) need two different ones. About five
    //: letters at most.
    cmdEnd = MakeButton(this, Design("cmdEnd"), tr("&END"));
    //: Button that stops the calls; it then reads Play. About six letters at
    //: most.
    cmdPause = MakeButton(this, Design("cmdPause"), tr("&Pause"));
    setTabOrder(cmdEnd, cmdPause);

    lblNewNum = MakeLabel(this, Design("lblNewNum"),
                          //: Heading over the number called last.
                          tr("New Number"));
    lblNumX = MakeLabel(this, Design("lblNumX"));
    //: What a screen reader says of the display of the number called last.
    lblNumX->setAccessibleDescription(tr("The latest number called"));
    lblCalled = MakeLabel(this, Design("lblCalled"),
                          //: Heading over the board on which every number
                          //: called so far is shown.
                          tr("The numbers called"));

    for (int k = 0; k < ColumnCount; ++k) {
        *m_boardLetters[k] =
            MakeLabel(this, *PlayGameLayout::BoardLetters[k], Letter(k) + QLatin1Char(':'));
        const ControlDesign &row = *PlayGameLayout::BoardRows[k];
        m_board[k]->setDesigned(MakeLabel(this, row, QString::number(ColumnOffset(k) + 1)),
                                NameOf(row));
    }

    lblCPUnos = MakeLabel(this, Design("lblCPUnos"),
                          //: Heading over the computer's card, top left; the
                          //: next heading starts close to its right: about
                          //: twenty letters at most.
                          tr("The computers card"));
    // The blanks stand each letter over its column of the computer's card.
    lblCpuBingo = MakeLabel(this, Design("lblCpuBingo"), QStringLiteral("B     I     N    G    O"));
    for (int k = 0; k < ColumnCount; ++k) {
        const ControlDesign &column = *PlayGameLayout::ComputerColumns[k];
        m_computer[k]->setDesigned(MakeLabel(this, column), NameOf(column));
    }

    lblMyCards = MakeLabel(this, Design("lblMyCards"),
                           //: Heading over the player's card.
                           tr("These are your cards!"));
    Label **playerLetters[] = {&lblbigB, &lblbigi, &lblbign, &lblbigG, &lblbigo};
    for (int k = 0; k < ColumnCount; ++k) {
        *playerLetters[k] = MakeLabel(this, *PlayGameLayout::PlayerLetters[k], Letter(k));
        const ControlDesign &column = *PlayGameLayout::PlayerColumns[k];
        m_player[k]->setDesigned(MakeLabel(this, column), NameOf(column));
    }

    // The card's rectangle as its first and last cells give it.
    const QRect card =
        PixelRect(PlayGameLayout::PlayerColumns[0]->Rect)
            .united(PixelRect(Below(PlayGameLayout::PlayerColumns[ColumnCount - 1]->Rect,
                                    RowCount - 1, PlayGameLayout::PlayerStep)));
    cardCursor = new CardCursor(this, m_player, card, QColor(PlayGameLayout::CardCursorColour));
    //: What a screen reader calls the player's card, read as a table of
    //: five columns and five rows.
    cardCursor->setAccessibleName(tr("Your card"));
    cardCursor->setAccessibleDescription(CardKeys());
    setTabOrder(cmdPause, cardCursor);

    MakeReadingKeys();

    connect(&tmrCallNumber, &QTimer::timeout, this, &frmPlayGame::tmrCallNumber_Timer);
    connect(cmdEnd, &QPushButton::clicked, this, &frmPlayGame::cmdEnd_Click);
    connect(cmdPause, &QPushButton::clicked, this, &frmPlayGame::cmdPause_Click);
}

frmPlayGame::~frmPlayGame()
{
    // The cursor reads the card's arrays, which go before the window's
    // children do, focus and all.
    delete cardCursor;
}

void frmPlayGame::setVisible(bool visible)
{
    // A window built ahead loads only now, so its game starts as it is seen.
    if (visible && !m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    FixedWindow::setVisible(visible);
}

void frmPlayGame::showEvent(QShowEvent *event)
{
    FixedWindow::showEvent(event);
    // Built hidden ahead of time and reset hidden for each game, the window
    // is news to a screen reader each time it is shown.
    if (!event->spontaneous())
        TellReadersShown(this);
}

void frmPlayGame::Form_Load()
{
    for (int k = 2; k <= NumbersPerColumn; ++k) {
        for (int column = 0; column < ColumnCount; ++column) {
            ControlArray<Label> &row = boardRow(column);
            Label &number = row.load(k);
            number.setCaption(QString::number(ColumnOffset(column) + k));
            number.setLeftTwips(row(k - 1).leftTwips() + row(k - 1).widthTwips()
                                + PlayGameLayout::BoardGap);
        }
    }

    for (int r = 1; r < RowCount; ++r) {
        for (ControlArray<Label> *column : m_computer)
            column->load(r);
        for (ControlArray<Label> *column : m_player)
            column->load(r);
        for (ControlArray<Label> *column : m_computer) {
            Label &cell = (*column)(r);
            const Label &above = (*column)(r - 1);
            cell.setHeightTwips(above.heightTwips());
            cell.setWidthTwips(above.widthTwips());
            cell.setLeftTwips(above.leftTwips());
            cell.setTopTwips(above.topTwips() + PlayGameLayout::ComputerStep);
            cell.show();
        }
        for (ControlArray<Label> *column : m_player) {
            Label &cell = (*column)(r);
            const Label &above = (*column)(r - 1);
            cell.setTopTwips(above.topTwips() + PlayGameLayout::PlayerStep);
            cell.setLeftTwips(above.leftTwips());
            cell.setWidthTwips(above.widthTwips());
            cell.setHeightTwips(above.heightTwips());
            cell.show();
        }
    }
    for (int r = 0; r < RowCount; ++r) {
        connect(&lblbigbno(r), &Label::clicked, this, &frmPlayGame::lblbigbno_Click);
        connect(&lblbigino(r), &Label::clicked, this, &frmPlayGame::lblbigino_Click);
        connect(&lblbignno(r), &Label::clicked, this, &frmPlayGame::lblbignno_Click);
        connect(&lblbiggno(r), &Label::clicked, this, &frmPlayGame::lblbiggno_Click);
        connect(&lblbigono(r), &Label::clicked, this, &frmPlayGame::lblbigono_Click);
    }

    StartGame();
}

void frmPlayGame::NewGame()
{
    lblNumX->setCaption(QString());
    cmdPause->setText(tr("&Pause"));
    m_state.Called.fill(false);
    for (int r = 0; r < RowCount; ++r) {
        for (ControlArray<Label> *column : m_computer)
            (*column)(r).show();
        for (ControlArray<Label> *column : m_player)
            (*column)(r).show();
        ReadPlayerRow(m_state, m_lists, r);
    }
    StartGame();
}

// What the first load and every later reset do alike: both cards shown with
// their numbers, an empty board, no marks, the calls running.
void frmPlayGame::StartGame()
{
    for (int k = 1; k <= NumbersPerColumn; ++k)
        for (ControlArray<Label> *row : m_board)
            (*row)(k).hide();
    for (int r = 0; r < RowCount; ++r)
        ShowCardCaptions(r);
    ClearMarks();
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            DescribePlayerCell(k, r);
    cardCursor->reset();
    m_lastCall = 0;
    tmrCallNumber.start();
    cmdEnd->setFocus();
}

void frmPlayGame::ShowCardCaptions(int row)
{
    // A screen reader names each cell by its letter and number, and whose it is.
    for (int k = 0; k < ColumnCount; ++k) {
        const QString number = QString::number(m_state.ComputerCard[k][row]);
        Label &cell = computerColumn(k)(row);
        cell.setCaption(number);
        //: What a screen reader calls a cell of the computer's card: %1 is
        //: its column's letter, %2 its number.
        cell.setAccessibleName(tr("Computer's %1 %2").arg(Letter(k), number));
    }
    for (int k = 0; k < ColumnCount; ++k) {
        const QString number = QString::number(m_state.PlayerCard[k][row]);
        Label &cell = playerColumn(k)(row);
        cell.setCaption(number);
        //: What a screen reader calls a cell of the player's card: %1 is its
        //: column's letter, %2 its number.
        cell.setAccessibleName(tr("Your %1 %2").arg(Letter(k), number));
    }
}

void frmPlayGame::ClearMarks()
{
    m_playerMarks = {};
    m_computerMarks = {};
    m_decided = false;
    for (int k = 0; k < ColumnCount; ++k)
        UpdateBoardSummary(k);
}

QString frmPlayGame::SpokenCall(int number)
{
    // "B 7" is heard as a letter and a number; the display's "B07" is not.
    //: A call as the screen reader speaks it: %1 the column letter, %2 the
    //: number, as in "B 7". Never shown.
    return tr("%1 %2").arg(Letter(ColumnOf(number))).arg(number);
}

void frmPlayGame::UpdateBoardSummary(int column)
{
    // A reader finds each row of the board as one line, "B: 3, 7, 12".
    (*m_boardLetters[column])->setAccessibleName(BoardSummary(column));
}

QString frmPlayGame::BoardSummary(int column) const
{
    QStringList called;
    for (int k = 1; k <= NumbersPerColumn; ++k)
        if (m_state.Called[ColumnOffset(column) + k])
            called << QString::number(ColumnOffset(column) + k);
    //: Spoken for a row of the board of called numbers that has none yet.
    const QString numbers =
        called.isEmpty() ? tr("none called") : called.join(QStringLiteral(", "));
    //: A row of the board as the screen reader reads it: %1 the column
    //: letter, %2 its called numbers, as in "B: 3, 7, 12". Never shown.
    return tr("%1: %2").arg(Letter(column), numbers);
}

void frmPlayGame::tmrCallNumber_Timer()
{
    const std::optional<NumberCall> call = CallNextNumber(m_state, m_random);
    if (!call) {
        // A game is decided by the 75th call at the latest.
        qCWarning(lcBingo) << "a call after all" << HighestNumber << "numbers";
        return;
    }
    m_lastCall = call->Number;
    lblNumX->setCaption(QString::fromStdString(call->CallText));
    boardRow(call->Column)(call->BoardIndex).show();
    UpdateBoardSummary(call->Column);
    for (int r = 0; r < RowCount; ++r)
        if (m_state.PlayerCard[call->Column][r] == call->Number)
            DescribePlayerCell(call->Column, r);
    // With the caller's voice on, a call is heard in its words alone: told to
    // the screen reader as well, it would be heard twice.
    if (!m_services.CallAloud(CallerVoice::Words(Letter(call->Column), call->Number)))
        m_services.Announce(this, SpokenCall(call->Number));
    for (int r : call->ComputerRows) {
        Mark(m_computerMarks, computerColumn(call->Column), call->Column, r);
        CheckComputerBingo();
    }
}

// A cell's mark and its label's visibility change together, so the line test
// reads the same card the player sees.
void frmPlayGame::Mark(Marks &marks, ControlArray<Label> &cells, int column, int row)
{
    marks[column][row] = true;
    cells(row).hide();
}

void frmPlayGame::lblbigbno_Click(int index)
{
    MarkPlayerCell(0, index);
}
void frmPlayGame::lblbigino_Click(int index)
{
    MarkPlayerCell(1, index);
}
void frmPlayGame::lblbignno_Click(int index)
{
    MarkPlayerCell(2, index);
}
void frmPlayGame::lblbiggno_Click(int index)
{
    MarkPlayerCell(3, index);
}
void frmPlayGame::lblbigono_Click(int index)
{
    MarkPlayerCell(4, index);
}

void frmPlayGame::MarkPlayerCell(int column, int row)
{
    // The number comes from the card, not from what the label shows.
    const int n = m_state.PlayerCard[column][row];
    if (m_decided || !ControlIsReachable(&playerColumn(column)(row)) || n < 1 || n > HighestNumber
        || !m_state.Called[n] || m_playerMarks[column][row])
        return;
    Mark(m_playerMarks, playerColumn(column), column, row);
    DescribePlayerCell(column, row);
    //: Spoken when the player marks a cell: %1 is the call, as in "B 7".
    m_services.Announce(this, tr("%1 marked").arg(SpokenCall(n)));
    CheckPlayerBingo();
}

void frmPlayGame::CheckPlayerBingo()
{
    if (!HasCompleteLine(m_playerMarks))
        return;
    // No number is called after the winning mark. Its boxes wait until the
    // press has returned, so that a screen reader's press action is answered
    // at once and not only when the player has answered the boxes.
    tmrCallNumber.stop();
    m_decided = true;
    const auto announce = [this] { AnnounceWinner(Side::Player); };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

void frmPlayGame::CheckComputerBingo()
{
    if (!HasCompleteLine(m_computerMarks))
        return;
    m_decided = true;
    AnnounceWinner(Side::Computer);
}

frmPlayGame::EndBoxes frmPlayGame::EndOfGameBoxes()
{
    return {
        //: The player completed a line first. The box's title follows.
        {tr("You got Bingo!! You WON!"),
         //: Title of the box that tells the player they won.
         tr("Winner")},
        //: The computer completed a line first. (The English has two blanks
        //: after "gets"; a translation needs only one.)
        {tr("Computer gets  bingo, you lose"),
         //: Title of the box that tells the player they lost.
         tr("Loser")},
        //: Asked after either box; the answers are Yes and No.
        {tr("Play again?"),
         //: Title of the box that asks "Play again?".
         tr("Continue")},
    };
}

void frmPlayGame::AnnounceWinner(Side side)
{
    tmrCallNumber.stop();
    const EndBoxes boxes = EndOfGameBoxes();
    const Box &outcome = side == Side::Player ? boxes.won : boxes.lost;
    m_services.ShowMessage(this, outcome.text, outcome.title);
    if (!m_services.AskYesNo(this, boxes.again.text, boxes.again.title)) {
        m_services.EndProcess();
        return;
    }
    // The finished game stays on the hidden window until the next reset.
    hide();
    emit playAgainRequested();
}

// What the card tells a screen reader: the keys it takes, those that read
// the game from anywhere in the window, and of each cell the cursor comes to
// whether a press would daub it.
QString frmPlayGame::CardKeys()
{
    //: What a screen reader says of the player's card as it takes the
    //: keyboard focus: the keys it takes. Name the keys as the keyboard
    //: labels them in the language.
    return tr("Arrow keys move from cell to cell, Home and End to the ends of the row, "
              "Page Up and Page Down to the ends of the column; Space or Enter daubs "
              "the cell's number once it is called.")
           + QLatin1Char(' ') + ReadingKeysDescription();
}

void frmPlayGame::DescribePlayerCell(int column, int row)
{
    const int n = m_state.PlayerCard[column][row];
    QString state;
    if (m_playerMarks[column][row])
        //: What a screen reader says of a cell of the player's card that is
        //: daubed (it is no longer shown).
        state = tr("daubed");
    else if (n >= 1 && n <= HighestNumber && m_state.Called[n])
        //: What a screen reader says of a cell of the player's card whose
        //: number is called and not daubed yet.
        state = tr("called");
    else
        //: What a screen reader says of a cell of the player's card whose
        //: number is not called yet.
        state = tr("not called");
    // Each change is news to a reader on the cell: only a change is sent.
    Label &cell = playerColumn(column)(row);
    if (cell.accessibleDescription() != state)
        cell.setAccessibleDescription(state);
}

void frmPlayGame::cmdPause_Click()
{
    if (m_decided || !ControlIsReachable(cmdPause))
        return;
    // A reader is not told a button's new caption: the news is announced.
    if (tmrCallNumber.isActive()) {
        tmrCallNumber.stop();
        //: The Pause button while the calls are paused: it starts them again.
        //: Its access key differs from END's. About six letters at most.
        cmdPause->setText(tr("&Play"));
        //: Spoken when Pause stops the calls.
        m_services.Announce(this, tr("Paused"));
    } else {
        tmrCallNumber.start(); // a full interval before the next call
        cmdPause->setText(tr("&Pause"));
        //: Spoken when Play starts the calls again.
        m_services.Announce(this, tr("Playing"));
    }
}

void frmPlayGame::MakeReadingKeys()
{
    const std::pair<ReadingKey, void (frmPlayGame::*)()> keys[] = {
        {LastCallKey, &frmPlayGame::SayLastCall},
        {CalledNumbersKey, &frmPlayGame::SayCalledNumbers},
        {NumbersToMarkKey, &frmPlayGame::SayNumbersToMark},
    };
    for (const auto &[key, say] : keys) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        // A held key would queue the same line over and over.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, say);
    }
}

QString frmPlayGame::ReadingKeysDescription()
{
    const auto name = [](ReadingKey key) {
        return QKeySequence(key).toString(QKeySequence::NativeText);
    };
    //: What a screen reader says of the keys that read the game aloud: %1,
    //: %2 and %3 are the names of three keys (F5, F6, F7). Never shown.
    return tr("%1 repeats the last call, %2 reads the numbers called so far, %3 the numbers "
              "of your card called and not yet marked.")
        .arg(name(LastCallKey), name(CalledNumbersKey), name(NumbersToMarkKey));
}

void frmPlayGame::SayLastCall()
{
    if (m_lastCall) {
        m_services.Announce(this, SpokenCall(m_lastCall));
        return;
    }
    //: Spoken on the key that repeats the last call, before the first call.
    m_services.Announce(this, tr("No number called yet"));
}

void frmPlayGame::SayCalledNumbers()
{
    QStringList rows;
    for (int k = 0; k < ColumnCount; ++k)
        rows << BoardSummary(k);
    m_services.Announce(this, rows.join(QStringLiteral("; ")));
}

void frmPlayGame::SayNumbersToMark()
{
    // By column and number, as the board reads.
    QStringList waiting;
    for (int k = 0; k < ColumnCount; ++k) {
        std::vector<int> column;
        for (int r = 0; r < RowCount; ++r) {
            const int n = m_state.PlayerCard[k][r];
            if (n >= 1 && n <= HighestNumber && m_state.Called[n] && !m_playerMarks[k][r])
                column.push_back(n);
        }
        std::sort(column.begin(), column.end());
        for (int n : column)
            waiting << SpokenCall(n);
    }
    if (waiting.isEmpty()) {
        //: Spoken on the key that reads the called numbers of the player's
        //: card not yet marked, when there are none.
        m_services.Announce(this, tr("Nothing to mark on your card"));
        return;
    }
    //: The same key's answer: %1 the numbers, as in "B 7, G 52". Never shown.
    m_services.Announce(this,
                        tr("To mark on your card: %1").arg(waiting.join(QStringLiteral(", "))));
}

void frmPlayGame::cmdEnd_Click()
{
    // Under a box of the outcome END is out of reach: the box says how to go on.
    if (!ControlIsReachable(cmdEnd))
        return;
    m_services.EndProcess();
}

void frmPlayGame::closeEvent(QCloseEvent *event)
{
    event->ignore();
    cmdEnd_Click();
}

} // namespace bingo
