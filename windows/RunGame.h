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

} // namespace bingo

#endif
