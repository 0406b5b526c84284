// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "ReachableWindows.h"

#include "Logging.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace bingo {

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

bool ReachableWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WindowStateChange: {
        // On Wayland the compositor's maximise or full screen is taken (see
        // TakeCompositorSizes): asking it back at once would race the size it
        // configured.
        const Qt::WindowStates Refused =
            OnWayland() ? Qt::WindowStates(Qt::WindowMinimized)
                        : Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (window->isVisible() && (window->windowState() & Refused)) {
            // After the manager has finished the change, not in the midst of it.
            QMetaObject::invokeMethod(
                window,
                [window = QPointer<QWidget>(window), Refused] {
                    if (!window || !window->isVisible() || !(window->windowState() & Refused))
                        return;
                    window->showNormal();
                    window->raise();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::Show:
        if (OnWayland() && !event->spontaneous())
            watchMinimise(window);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// Qt's own title bar on Wayland minimises a window by its native window
// alone, which the widget never hears of, and Wayland has no way back from a
// minimise but a new mapping: the window is shown anew. A box is only
// hidden: that ends its exec() unanswered, and the game's services show an
// unanswered box again.
void ReachableWindows::watchMinimise(QWidget *window)
{
    QWindow *native = window->windowHandle();
    if (!native) {
        qCDebug(lcBingo) << window << "shown with no native window: its minimise is not watched";
        return;
    }
    if (m_watched.contains(native))
        return;
    m_watched.insert(native);
    connect(native, &QObject::destroyed, this, [this, native] { m_watched.remove(native); });
    connect(native, &QWindow::windowStateChanged, window,
            [window = QPointer<QWidget>(window), native] {
                if (!(native->windowStates() & Qt::WindowMinimized))
                    return;
                QMetaObject::invokeMethod(
                    window,
                    [window, native] {
                        if (!window || !window->isVisible())
                            return;
                        native->setWindowStates(native->windowStates() & ~Qt::WindowMinimized);
                        window->hide();
                        if (window->inherits("QDialog"))
                            return;
                        window->showNormal();
                        window->activateWindow();
                    },
                    Qt::QueuedConnection);
            });
}

void KeepWindowsReachable()
{
    qApp->installEventFilter(new ReachableWindows(qApp));
}

} // namespace bingo
