#ifndef BINGO_BENCH_HARNESS_H
#define BINGO_BENCH_HARNESS_H

#include "AnsweringServices.h"
#include "Bench.h"
#include "Module1.h"
#include "ScriptedRandom.h"
#include "frmChooseNum.h"
#include "frmPlayGame.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void Fail(const char *what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    std::exit(1);
}

// The real windows over scripted random values, every question answered Yes,
// each watched for its paints.
struct Harness {
    bingo::Module1 state;
    ScriptedRandom random;
    AnsweringServices services;
    bingo::frmChooseNum chooser{state, random, services};
    PaintWatch chooserPaint{[this] { return &chooser; }};
    PaintWatch playPaint{[this] { return play(); }};

    // Every timed run starts from the chooser on screen and painted.
    void showChooser()
    {
        chooser.show();
        if (!WaitUntil([this] { return chooserPaint.done(); }))
            Fail("the chooser was never painted");
    }

    bingo::frmPlayGame *play() const { return chooser.playWindow(); }

    // The player's card: row r of each column holds its (15 - r)th number.
    void pickCard()
    {
        for (int k = 0; k < bingo::ColumnCount; ++k)
            for (int r = 0; r < bingo::RowCount; ++r)
                chooser.setSelectedPosition(k, r, 14 - r);
    }

    // The next computer card: row r of each column holds its (r + 1)th number.
    void scriptComputerCard()
    {
        for (int r = 0; r < bingo::RowCount; ++r)
            for (int k = 0; k < bingo::ColumnCount; ++k)
                random.script(ScriptedRandom::Position(r));
    }

    // The i-th of 50 numbers that card never holds: places 6..15, B to O in turn.
    static int NumberNotOnComputerCard(int i)
    {
        return bingo::ColumnOffset(i % bingo::ColumnCount) + 6 + i / bingo::ColumnCount % 10;
    }

    void call(int number)
    {
        random.script(ScriptedRandom::Number(number));
        play()->tmrCallNumber_Timer();
    }

    // Column B of the scripted computer card, then Yes to "Play again?".
    void computerWins()
    {
        for (int r = 0; r < bingo::RowCount; ++r)
            call(state.ComputerCard[0][r]);
    }
};

#endif
