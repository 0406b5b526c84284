// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "ReachableControl.h"

#include <QApplication>
#include <QWidget>

namespace bingo {

bool ControlIsReachable(const QWidget *control)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    // The game's boxes are modal to the whole program.
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == control->window();
}

} // namespace bingo
