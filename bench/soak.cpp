// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// Plays game after game through the real windows and prints the resident set
// after the given numbers of games. Every game: Random, Play, then calls
// driven straight through the timer's handler, the player marking each
// called number of the card at once, until the outcome's "Play again?" is
// answered Yes. Each window is let paint whenever it is shown.
//   bench_soak GAMES...   (ascending; the last is the length of the run)
#include "Bench.h"
#include "GameApplication.h"
#include "Harness.h"

#include <QApplication>

#include <vector>

using namespace bingo;

namespace {

// The player's answer to a call: the cell of the card holding it, if any.
void MarkCall(Harness &h)
{
    const QString text = h.play()->lblNumX->caption();
    const int number = text.mid(1).toInt();
    for (int k = 0; k < bingo::ColumnCount; ++k)
        for (int r = 0; r < bingo::RowCount; ++r)
            if (h.state.PlayerCard[k][r] == number)
                h.play()->playerColumn(k)(r).press();
}

} // namespace

int main(int argc, char *argv[])
{
    KeepToTheSessionBus();
    QApplication app(argc, argv);
    SetUpGameApplication();
    std::vector<long> reportAt;
    for (int i = 1; i < argc; ++i)
        reportAt.push_back(std::atol(argv[i]));
    if (reportAt.empty())
        reportAt = {100, 1000, 2000};

    Harness h;
    h.showChooser();

    long unpainted = 0;
    const double start = NowMs();
    for (long game = 1; game <= reportAt.back(); ++game) {
        h.chooser->cmdRandom->click();
        h.playPaint.arm();
        h.chooser->cmdplay->click();
        if (!h.play() || !h.play()->isVisible())
            Fail("Play did not start a game on a random card");
        unpainted += !WaitUntil([&] { return h.playPaint.done(); }, 2000);

        const long answered = h.services.answered;
        for (int tick = 0; tick < bingo::HighestNumber && h.services.answered == answered; ++tick) {
            h.play()->tmrCallNumber_Timer();
            if (h.services.answered == answered)
                MarkCall(h);
        }
        if (h.services.answered != answered + 1 || !h.chooser->isVisible())
            Fail("a game did not end in one answered outcome");
        h.chooserPaint.arm();
        unpainted += !WaitUntil([&] { return h.chooserPaint.done(); }, 2000);

        for (long at : reportAt)
            if (game == at)
                std::printf("rss %ld %ld\n", game, ResidentKiB());
        std::fflush(stdout);
    }
    std::printf("games %ld player %ld computer %ld unpainted %ld ms-per-game %.2f\n",
                reportAt.back(), h.services.playerWins, h.services.computerWins, unpainted,
                (NowMs() - start) / reportAt.back());
    return 0;
}
