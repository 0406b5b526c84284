// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_WINDOWS_RUNGAME_H
#define BINGO_WINDOWS_RUNGAME_H

#include <functional>

namespace bingo {

class frmChooseNum;

// The whole program, from its command line to the player's last answer; it
// returns the exit status. The benchmark runs this same start-up, so that a
// new step here is measured there too: beforeShow, when given, gets the
// chooser once it is built, just before it is first shown.
int RunGame(int argc, char *argv[], const std::function<void(frmChooseNum &)> &beforeShow = {});

// The longest side, in pixels at scale 1, of anything the game puts on the
// screen: its two windows and the pictures they draw. The scales a player
// may set are bounded by it.
int LargestWindowSide();

} // namespace bingo

#endif
