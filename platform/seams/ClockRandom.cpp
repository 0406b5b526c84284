// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "ClockRandom.h"

#include <chrono>
#include <cmath>

namespace bingo {

void ClockRandom::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::uint64_t>(ticks));
}

double ClockRandom::next()
{
    return UnitInterval(m_engine());
}

double ClockRandom::UnitInterval(std::uint64_t bits)
{
    // 53 bits fit a double exactly, so the largest result is 1 - 2^-53; the
    // guard keeps that promise should the conversion ever change.
    const double x = static_cast<double>(bits >> 11) * 0x1.0p-53;
    return x < 1.0 ? x : std::nextafter(1.0, 0.0);
}

} // namespace bingo
