#ifndef BINGO_PLATFORM_REACHABLEWINDOWS_H
#define BINGO_PLATFORM_REACHABLEWINDOWS_H

#include <QObject>

// The game's windows have a fixed size and no minimise, yet many window
// managers offer both. A window the manager minimises comes straight back,
// or the game could be left running with no window to reach; one it
// maximises or makes full-screen returns to its own size.
class ReachableWindows : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Watches every window of the application from now on.
void KeepWindowsReachable();

#endif
