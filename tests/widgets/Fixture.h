#ifndef BINGO_TESTS_FIXTURE_H
#define BINGO_TESTS_FIXTURE_H

#include "ChooseNumLayout.h"
#include "Module1.h"
#include "PlayGameLayout.h"
#include "ScriptedRandom.h"
#include "ScriptedServices.h"
#include "Twips.h"
#include "frmChooseNum.h"
#include "frmPlayGame.h"

#include <QTest>

#include <memory>

// Both windows over a fresh game state, a scripted random source and
// scripted answers, as the program wires them.
struct Game {
    bingo::Module1 state;
    ScriptedRandom random;
    ScriptedServices services;
    std::unique_ptr<bingo::frmChooseNum> chooser;

    Game() : chooser(std::make_unique<bingo::frmChooseNum>(state, random, services)) {}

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
        pick(PlayerPlace);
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
};

// The pixel rectangle of a row of a layout table, moved down by some steps
// for an element of a control array.
inline QRect Designed(const bingo::ControlDesign &design, int steps = 0, int step = 0)
{
    return bingo::PixelRect(bingo::Below(design.Rect, steps, step));
}

#endif
