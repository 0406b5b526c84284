// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_REACHABLECONTROL_H
#define BINGO_PLATFORM_REACHABLECONTROL_H

class QWidget;

namespace bingo {

// Whether a player could press this control now: it is shown, in a shown
// window, enabled, and no modal box stands over its window. A mouse or a key
// reaches nothing else; a screen reader's press, an automation client's or a
// click already on its way when a box opened would, and every handler of a
// control asks this first so that none of them does more than a player can.
bool ControlIsReachable(const QWidget *control);

} // namespace bingo

#endif
