// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_SHOWNTOREADERS_H
#define BINGO_PLATFORM_SHOWNTOREADERS_H

class QWidget;

namespace bingo {

// Makes a window that is being shown, and every control of it, new to a
// screen reader: read as it appears, and reachable by the reader's review,
// however long the window was hidden before. Called as the window shows,
// before it is mapped.
void TellReadersShown(QWidget *window);

} // namespace bingo

#endif
