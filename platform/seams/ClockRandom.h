// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_CLOCKRANDOM_H
#define BINGO_PLATFORM_CLOCKRANDOM_H

#include "RandomSource.h"

#include <cstdint>
#include <random>

namespace bingo {

// The process's random source: a 64-bit Mersenne Twister seeded from the
// high-resolution clock.
class ClockRandom final : public RandomSource {
public:
    void seedFromClock() override;
    double next() override;

    // The top 53 bits of one engine output as a double in [0, 1).
    static double UnitInterval(std::uint64_t bits);

private:
    std::mt19937_64 m_engine;
};

} // namespace bingo

#endif
