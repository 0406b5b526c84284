// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_WINDOWS_FRMPLAYGAME_H
#define BINGO_WINDOWS_FRMPLAYGAME_H

#include "CardCursor.h"
#include "Columns.h"
#include "CommandButton.h"
#include "ControlArray.h"
#include "FixedWindow.h"
#include "Label.h"
#include "LineDetection.h"

#include <QTimer>

#include <array>

namespace bingo {

class CardLists;
struct Module1;
class RandomSource;
class Services;

// The window in which a game is played: the computer's card, the latest
// call, the board of called numbers, END and Pause, and the player's card.
// It is created at the first accepted card, or ahead of it while the player
// chooses, loads as it is first shown, and afterwards is only hidden, shown
// and reset for the next game. It reads the player's card from the lists it
// is given and knows nothing of the window that holds them: when the player
// wants another game it hides and says so.
class frmPlayGame final : public FixedWindow {
    Q_OBJECT
public:
    enum { CallInterval = 3000 }; // ms between two calls

    frmPlayGame(Module1 &state, RandomSource &random, Services &services, const CardLists &lists);
    ~frmPlayGame() override;

    // Brings the loaded window back to a fresh game with the accepted card.
    void NewGame();

    void tmrCallNumber_Timer();
    void lblbigbno_Click(int index);
    void lblbigino_Click(int index);
    void lblbignno_Click(int index);
    void lblbiggno_Click(int index);
    void lblbigono_Click(int index);
    void cmdPause_Click();
    void cmdEnd_Click();

    // Keys that have the screen reader read the game on demand, moving
    // nothing and showing nothing: the same in every language, and none a
    // control of either window or the reader itself takes.
    enum ReadingKey {
        LastCallKey = Qt::Key_F5,
        CalledNumbersKey = Qt::Key_F6,
        NumbersToMarkKey = Qt::Key_F7
    };
    void SayLastCall();
    void SayCalledNumbers();
    void SayNumbersToMark();
    // What a screen reader is told of those keys.
    static QString ReadingKeysDescription();

    // The cells of each card and the board's rows, by column 0..4 (B to O).
    ControlArray<Label> &boardRow(int column) const { return *m_board[column]; }
    ControlArray<Label> &computerColumn(int column) const { return *m_computer[column]; }
    ControlArray<Label> &playerColumn(int column) const { return *m_player[column]; }

    const Marks &playerMarks() const { return m_playerMarks; }
    const Marks &computerMarks() const { return m_computerMarks; }

    QTimer tmrCallNumber;
    CommandButton *cmdEnd;
    CommandButton *cmdPause;
    Label *lblNewNum;
    Label *lblNumX;
    Label *lblCalled;
    Label *lblB;
    Label *lblI;
    Label *lblN;
    Label *lblG;
    Label *lblO;
    ControlArray<Label> lblBno;
    ControlArray<Label> lblIno;
    ControlArray<Label> lblNNO;
    ControlArray<Label> lblgno;
    ControlArray<Label> lblOno;
    Label *lblCPUnos;
    Label *lblCpuBingo;
    ControlArray<Label> lblCpuB;
    ControlArray<Label> lblcpuI;
    ControlArray<Label> lblcpun;
    ControlArray<Label> lblcpug;
    ControlArray<Label> lblcpuo;
    Label *lblMyCards;
    Label *lblbigB;
    Label *lblbigi;
    Label *lblbign;
    Label *lblbigG;
    Label *lblbigo;
    ControlArray<Label> lblbigbno;
    ControlArray<Label> lblbigino;
    ControlArray<Label> lblbignno;
    ControlArray<Label> lblbiggno;
    ControlArray<Label> lblbigono;
    // The player's card from the keyboard, after END and Pause in the Tab order.
    CardCursor *cardCursor;

    // Every key the card takes, as a screen reader tells them; a key added
    // to the card is listed here.
    static QString CardKeys();

    // The boxes at a game's end, in the language put in: the player's win or
    // loss, then the question that follows either.
    struct Box {
        QString text;
        QString title;
    };
    struct EndBoxes {
        Box won;
        Box lost;
        Box again;
    };
    static EndBoxes EndOfGameBoxes();

signals:
    // Yes to "Play again?": the window has hidden, and the card is to be
    // chosen anew.
    void playAgainRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void setVisible(bool visible) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class Side { Player, Computer };

    void Form_Load();
    void StartGame();
    void MarkPlayerCell(int column, int row);
    static void Mark(Marks &marks, ControlArray<Label> &cells, int column, int row);
    void CheckPlayerBingo();
    void CheckComputerBingo();
    void AnnounceWinner(Side side);
    void UpdateBoardSummary(int column);
    QString BoardSummary(int column) const;
    void MakeReadingKeys();
    static QString SpokenCall(int number);
    void ShowCardCaptions(int row);
    void ClearMarks();
    void DescribePlayerCell(int column, int row);

    Module1 &m_state;
    RandomSource &m_random;
    Services &m_services;
    const CardLists &m_lists;
    const std::array<Label **, ColumnCount> m_boardLetters;
    const std::array<ControlArray<Label> *, ColumnCount> m_board;
    const std::array<ControlArray<Label> *, ColumnCount> m_computer;
    const std::array<ControlArray<Label> *, ColumnCount> m_player;
    // Kept beside the cells: a mark is set exactly when its label is hidden.
    Marks m_playerMarks{};
    Marks m_computerMarks{};
    int m_lastCall = 0;    // the number called last, 0 before the first call
    bool m_loaded = false; // Form_Load has run
    // A side has a line: Pause and the cells do nothing until the next game.
    bool m_decided = false;
};

} // namespace bingo

#endif
