// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "RandomSource.h"

#include <cmath>

namespace bingo {

int DrawBelow(RandomSource &random, int count)
{
    return static_cast<int>(std::floor(random.next() * count));
}

} // namespace bingo
