// Milliseconds from an accepted Play to the end of the play window's first
// paint: once for the first game, which builds the window, and then for
// each later game, which resets and shows it again. Each line also gives the
// ms until Play returned (the window built or reset, and shown) and until
// the window's own paint event came.
//   bench_playwindow [LATER_GAMES]
#include "Bench.h"
#include "Harness.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int laterGames = argc > 1 ? std::atoi(argv[1]) : 10;

    Harness h;
    h.showChooser();

    for (int game = 0; game <= laterGames; ++game) {
        h.pickCard();
        h.scriptComputerCard();
        h.playPaint.arm();
        const double accepted = NowMs();
        h.chooser.cmdplay->click();
        const double shown = NowMs();
        if (!WaitUntil([&] { return h.playPaint.done(); }))
            Fail("the play window was never painted");
        std::printf("%s %.2f shown %.2f painting %.2f\n", game == 0 ? "first" : "later",
                    h.playPaint.doneMs() - accepted, shown - accepted, h.playPaint.seenMs() - accepted);

        h.chooserPaint.arm();
        h.computerWins();
        if (!h.chooser.isVisible() || !WaitUntil([&] { return h.chooserPaint.done(); }))
            Fail("the chooser did not come back after the game");
    }
    return 0;
}
