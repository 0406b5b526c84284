// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_REACHABLEWINDOWS_H
#define BINGO_PLATFORM_REACHABLEWINDOWS_H

#include <QObject>
#include <QSet>

namespace bingo {

// The game's windows have a fixed size and no minimise, yet many window
// managers offer both. A window the manager minimises comes straight back,
// or the game could be left running with no window to reach; one it
// maximises or makes full-screen returns to its own size. On Wayland, where
// the compositor's size is the law, a window takes a maximised or full-screen
// size until the compositor or Qt's title bar makes it normal again.
class ReachableWindows : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchMinimise(QWidget *window);

    QSet<QObject *> m_watched; // native windows whose minimise is undone
};

// Watches every window of the application from now on.
void KeepWindowsReachable();

} // namespace bingo

#endif
