/*
 * Watches the application's events for window state changes and puts a visible window back to its
 * normal state when it has been minimised, maximised or made full-screen.
 */
#include "ReachableWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

bool ReachableWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        constexpr Qt::WindowStates Refused =
            Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (window->isWindow() && window->isVisible() && (window->windowState() & Refused)) {
            // After the manager has finished the change, not in the midst of it.
            QMetaObject::invokeMethod(
                window,
                [window = QPointer<QWidget>(window)] {
                    // The call runs later from the event loop, so the window may by then be
                    // deleted, hidden or already normal.
                    if (!window || !window->isVisible()
                        || !(window->windowState() & Refused))
                        return;
                    window->showNormal();
                    window->raise();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeepWindowsReachable()
{
    // The filter belongs to qApp, so the QApplication must exist before this call.
    qApp->installEventFilter(new ReachableWindows(qApp));
}
