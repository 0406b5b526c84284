// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_WINDOWSYSTEM_H
#define BINGO_PLATFORM_WINDOWSYSTEM_H

namespace bingo {

// Before the QApplication exists: the window system the game runs on.
//
// A player who names no platform (QT_QPA_PLATFORM unset, no -platform
// argument) gets X11 where an X server answers, XWayland included, and
// Wayland only where none does: under X11 the window manager honours the
// game's fixed frame, and Qt's own Wayland frame would offer a maximise that
// a compositor may answer by ending the game. A platform the player named is
// kept.
//
// Returns false, after one line on stderr, when no display of the platforms
// Qt is to try can be reached: Qt would abort there.
bool ChooseWindowSystem(int argc, char *argv[]);

} // namespace bingo

#endif
