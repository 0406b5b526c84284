// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_LEGALCARD_H
#define BINGO_TESTS_LEGALCARD_H

#include "Module1.h"

#include <cstdint>

// Every number in its column's range and none twice in a column; a bitset of
// the places seen, sharing nothing with the rules' own checks.
inline bool IsLegalCard(const bingo::Card &card)
{
    for (int k = 0; k < bingo::ColumnCount; ++k) {
        std::uint32_t seen = 0;
        for (int n : card[k]) {
            const int place = n - bingo::ColumnOffset(k) - 1;
            if (place < 0 || place >= bingo::NumbersPerColumn || (seen >> place & 1u))
                return false;
            seen |= 1u << place;
        }
    }
    return true;
}

#endif
