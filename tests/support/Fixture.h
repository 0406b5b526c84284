// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_FIXTURE_H
#define BINGO_TESTS_FIXTURE_H

#include "ChooseNumLayout.h"
#include "PlayGameLayout.h"
#include "ScriptedGame.h"
#include "ScriptedServices.h"
#include "Twips.h"

#include <QTest>

// The tests' game: every box recorded, "Play again?" answered from a script.
using Game = ScriptedGame<ScriptedServices>;

// The pixel rectangle of a row of a layout table, moved down by some steps
// for an element of a control array.
inline QRect Designed(const bingo::ControlDesign &design, int steps = 0, int step = 0)
{
    return bingo::PixelRect(bingo::Below(design.Rect, steps, step));
}

#endif
