// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// The program's own start-up, run as main.cpp runs it, ended as soon as the
// chooser's first paint is done, so that an instruction count holds the
// start-up and nothing of the teardown.
#include "Bench.h"
#include "RunGame.h"
#include "frmChooseNum.h"

#include <cstdlib>
#include <optional>

int main(int argc, char *argv[])
{
    std::optional<PaintWatch> watch;
    return bingo::RunGame(argc, argv, [&watch](bingo::frmChooseNum &chooser) {
        watch.emplace([&chooser] { return &chooser; }, [] { std::_Exit(0); });
    });
}
