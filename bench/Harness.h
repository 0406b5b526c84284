// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_BENCH_HARNESS_H
#define BINGO_BENCH_HARNESS_H

#include "AnsweringServices.h"
#include "Bench.h"
#include "GameApplication.h"
#include "ScriptedGame.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void Fail(const char *what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    std::exit(1);
}

// The tests' scripted game, every question answered Yes, each window
// watched for its paints.
struct Harness : ScriptedGame<AnsweringServices> {
    PaintWatch chooserPaint{[this] { return chooser.get(); }};
    PaintWatch playPaint{[this] { return play(); }};

    // Every timed run starts from the chooser on screen and painted.
    void showChooser()
    {
        bingo::ShowFirstWindow(*chooser);
        if (!WaitUntil([this] { return chooserPaint.done(); }))
            Fail("the chooser was never painted");
    }

    // The i-th of 50 numbers that card never holds: places 6..15, B to O in turn.
    static int NumberNotOnComputerCard(int i)
    {
        return bingo::ColumnOffset(i % bingo::ColumnCount) + 6 + i / bingo::ColumnCount % 10;
    }
};

#endif
