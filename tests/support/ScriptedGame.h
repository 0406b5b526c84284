// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_SCRIPTEDGAME_H
#define BINGO_TESTS_SCRIPTEDGAME_H

#include "AccessibleFactories.h"
#include "Columns.h"
#include "Module1.h"
#include "ScriptedRandom.h"
#include "frmChooseNum.h"
#include "frmPlayGame.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

// Both windows over a fresh game state, a scripted random source and the
// given answers, wired as the program wires them. It needs nothing of
// QTest, so the benchmark plays the very games the tests play.
template <class Answers>
struct ScriptedGame {
    bingo::Module1 state;
    ScriptedRandom random;
    Answers services;
    std::unique_ptr<bingo::frmChooseNum> chooser;

    // The windows are read as a screen reader reads the game's own.
    ScriptedGame()
        : chooser((bingo::InstallAccessibleFactories(),
                   std::make_unique<bingo::frmChooseNum>(state, random, services)))
    {}

    bingo::frmPlayGame *play() const { return chooser->playWindow(); }

    // Picks place p (0..14) in every list of the card as places(column, row) says.
    template <typename Places>
    void pick(Places places)
    {
        for (int k = 0; k < bingo::ColumnCount; ++k)
            for (int r = 0; r < bingo::RowCount; ++r)
                chooser->setSelectedPosition(k, r, places(k, r));
    }

    // The player's card: row r of each column holds its (15 - r)th number.
    static int PlayerPlace(int, int r) { return 14 - r; }
    static int PlayerNumber(int k, int r) { return bingo::ColumnOffset(k) + 15 - r; }
    // The computer's card: row r of each column holds its (r + 1)th number.
    static int ComputerNumber(int k, int r) { return bingo::ColumnOffset(k) + r + 1; }

    void pickPlayerCard() { pick(PlayerPlace); }

    // The next computer card comes out as ComputerNumber.
    void scriptComputerCard()
    {
        for (int r = 0; r < bingo::RowCount; ++r)
            for (int k = 0; k < bingo::ColumnCount; ++k)
                random.script(ScriptedRandom::Position(r));
    }

    // Fills the player's card, scripts the computer's and presses Play.
    bingo::frmPlayGame *start()
    {
        chooser->show();
        pickPlayerCard();
        scriptComputerCard();
        chooser->cmdplay->click();
        return play();
    }

    // Runs what the windows queued to follow the event in hand: the boxes
    // that come after a winning mark.
    static void RunQueued() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    void call(int number)
    {
        random.script(ScriptedRandom::Number(number));
        play()->tmrCallNumber_Timer();
    }

    // Calls column B of the computer's card, whatever it holds: the
    // computer's line, and the game's end unless the player has one first.
    void callComputerLine()
    {
        for (int r = 0; r < bingo::RowCount; ++r)
            call(state.ComputerCard[0][r]);
    }
};

#endif
