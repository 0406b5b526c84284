// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// The moments of the calls of a game on the real timer and event loop,
// counted from the moment the accepted Play has shown the play window. No
// call completes a line, so the game runs for as many calls as asked; then
// a later game is timed for a few calls the same way.
//   bench_calltiming [CALLS [LATER_CALLS]]
// Prints, in ms from that moment: "paint T", "started T" (the timer's own
// start as it reports it, to 1 ms) and per call "call K AT DONE TEXT", the
// later game's lines prefixed "later-".
#include "Bench.h"
#include "GameApplication.h"
#include "Harness.h"
#include "NumberCaller.h"

#include <QApplication>

#include <vector>

using namespace bingo;

namespace {

// When the timer's own event arrives, before the window hears its timeout.
class TimerStamps final : public QObject {
public:
    explicit TimerStamps(QTimer &timer) : m_timer(timer) { timer.installEventFilter(this); }
    std::vector<double> at;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer
            && static_cast<QTimerEvent *>(event)->timerId() == m_timer.timerId())
            at.push_back(NowMs());
        return false;
    }

private:
    QTimer &m_timer;
};

void TimeGame(Harness &h, int calls, const char *prefix)
{
    h.pickPlayerCard();
    h.scriptComputerCard();
    for (int i = 0; i < calls; ++i)
        h.random.script(ScriptedRandom::Number(Harness::NumberNotOnComputerCard(i)));

    h.playPaint.arm();
    h.chooser->cmdplay->click();
    const double shown = NowMs();
    frmPlayGame &play = *h.play();
    const int remaining = play.tmrCallNumber.remainingTime();

    TimerStamps stamps(play.tmrCallNumber);
    std::vector<double> done;
    std::vector<QString> texts;
    // Connected after the window's own slot, so it sees the finished call.
    const auto connection = QObject::connect(&play.tmrCallNumber, &QTimer::timeout, [&] {
        done.push_back(NowMs());
        texts.push_back(play.lblNumX->caption());
    });
    if (!WaitUntil([&] { return int(done.size()) >= calls; },
                   (calls + 2) * double(frmPlayGame::CallInterval)))
        Fail("the calls stopped coming");
    QObject::disconnect(connection);
    play.tmrCallNumber.removeEventFilter(&stamps);

    if (h.playPaint.done())
        std::printf("%spaint %.2f\n", prefix, h.playPaint.doneMs() - shown);
    std::printf("%sstarted %d\n", prefix, remaining - frmPlayGame::CallInterval);
    for (int k = 0; k < calls; ++k) {
        const QString expected =
            QString::fromStdString(bingo::CallTextOf(Harness::NumberNotOnComputerCard(k)));
        if (texts[k] != expected)
            Fail("a timeout did not show the scripted call");
        std::printf("%scall %d %.3f %.3f %s\n", prefix, k + 1, stamps.at[k] - shown,
                    done[k] - shown, qPrintable(texts[k]));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    KeepToTheSessionBus();
    QApplication app(argc, argv);
    SetUpGameApplication();
    const int calls = argc > 1 ? std::atoi(argv[1]) : 21;
    const int laterCalls = argc > 2 ? std::atoi(argv[2]) : 3;

    Harness h;
    h.showChooser();

    TimeGame(h, calls, "");
    if (laterCalls > 0) {
        h.chooserPaint.arm();
        h.callComputerLine();
        if (!h.chooser->isVisible() || !WaitUntil([&] { return h.chooserPaint.done(); }))
            Fail("the chooser did not come back after the game");
        TimeGame(h, laterCalls, "later-");
    }
    return 0;
}
