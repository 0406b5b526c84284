// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_BENCH_BENCH_H
#define BINGO_BENCH_BENCH_H

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

// Milliseconds on the monotonic clock, the one every figure is read from.
inline double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Runs the event loop until done() or the timeout; false on the timeout.
inline bool WaitUntil(const std::function<bool()> &done, double timeoutMs = 5000)
{
    const double end = NowMs() + timeoutMs;
    while (!done()) {
        if (NowMs() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// Leaves the event loop to itself for so long, as a player who only looks.
inline void Idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Notes when a window is first painted on screen after arm(): the time its
// own paint event arrives, and the time the event loop is back after the
// whole pass. It watches the whole application, so a window made later is
// seen too. A paint of a hidden window (drawn off screen) is not one, and a
// pass that began before arm() never completes a later watch.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(std::function<QObject *()> window, std::function<void()> onDone = {})
        : m_window(std::move(window)), m_onDone(std::move(onDone))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void arm()
    {
        m_seen = m_done = false;
        ++m_armed;
    }
    bool done() const { return m_done; }
    double seenMs() const { return m_seenMs; }
    double doneMs() const { return m_doneMs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched == m_window()
            && static_cast<QWidget *>(watched)->isVisible()) {
            m_seen = true;
            m_seenMs = NowMs();
            QMetaObject::invokeMethod(
                this,
                [this, armed = m_armed] {
                    if (armed != m_armed)
                        return;
                    m_doneMs = NowMs();
                    m_done = true;
                    if (m_onDone)
                        m_onDone();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<QObject *()> m_window;
    std::function<void()> m_onDone;
    long m_armed = 0;
    bool m_seen = false;
    bool m_done = false;
    double m_seenMs = 0;
    double m_doneMs = 0;
};

// The resident set of this process in KiB, as the kernel reports it.
inline long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

#endif
