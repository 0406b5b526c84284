// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Logging.h"

namespace bingo {

Q_LOGGING_CATEGORY(lcBingo, "bingo", QtWarningMsg)

} // namespace bingo
