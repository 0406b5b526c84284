#ifndef BINGO_PLATFORM_SHOWNTOREADERS_H
#define BINGO_PLATFORM_SHOWNTOREADERS_H

class QWidget;

// Makes every control of a window that has just been shown reachable by a
// screen reader's review, however long the window was hidden before.
void TellReadersShown(QWidget *window);

#endif
