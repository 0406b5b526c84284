// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// Milliseconds from an accepted Play to the end of the play window's first
// paint on screen: once for the first game, which shows the window for the
// first time, and then for each later game, which resets and shows it again.
// Before every Play the chooser has been painted and left alone for the
// player's think-time (300 ms), as no player presses Play sooner. Each line
// also gives the ms until Play returned (the window shown) and until the
// window's own paint event came.
//   bench_playwindow [LATER_GAMES]
#include "Bench.h"
#include "GameApplication.h"
#include "Harness.h"

#include <QApplication>

using namespace bingo;

namespace {

enum { ThinkMs = 300 };

} // namespace

int main(int argc, char *argv[])
{
    KeepToTheSessionBus();
    QApplication app(argc, argv);
    SetUpGameApplication();
    const int laterGames = argc > 1 ? std::atoi(argv[1]) : 10;

    Harness h;
    h.showChooser();

    for (int game = 0; game <= laterGames; ++game) {
        h.pickPlayerCard();
        h.scriptComputerCard();
        Idle(ThinkMs);
        h.playPaint.arm();
        const double accepted = NowMs();
        h.chooser->cmdplay->click();
        const double shown = NowMs();
        if (!WaitUntil([&] { return h.playPaint.done(); }))
            Fail("the play window was never painted");
        std::printf("%s %.2f shown %.2f painting %.2f\n", game == 0 ? "first" : "later",
                    h.playPaint.doneMs() - accepted, shown - accepted,
                    h.playPaint.seenMs() - accepted);

        h.chooserPaint.arm();
        h.callComputerLine();
        if (!h.chooser->isVisible() || !WaitUntil([&] { return h.chooserPaint.done(); }))
            Fail("the chooser did not come back after the game");
    }
    return 0;
}
