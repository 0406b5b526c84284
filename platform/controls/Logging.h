// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_LOGGING_H
#define BINGO_PLATFORM_LOGGING_H

#include <QLoggingCategory>

namespace bingo {

// The game's own messages, under the category "bingo". Only warnings show by
// default, so a normal game prints nothing; QT_LOGGING_RULES="bingo.debug=true"
// also shows each fallback the game takes.
Q_DECLARE_LOGGING_CATEGORY(lcBingo)

} // namespace bingo

#endif
