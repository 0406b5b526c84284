// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_SCRIPTEDRANDOM_H
#define BINGO_TESTS_SCRIPTEDRANDOM_H

#include "RandomSource.h"

#include <cstdint>
#include <deque>
#include <initializer_list>

// Gives the scripted values first, then a fixed, seeded sequence, so a whole
// game replays exactly.
class ScriptedRandom final : public bingo::RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : m_state(seed ? seed : 1) {}

    void script(std::initializer_list<double> values) { m_values.insert(m_values.end(), values); }
    void script(double value) { m_values.push_back(value); }

    // The value that floor(x * count) maps to index, from the middle of its slot.
    static double Slot(int index, int count) { return (index + 0.5) / count; }
    // Values that draw number n (1..75) or list position p (0..14).
    static double Number(int n) { return Slot(n - 1, 75); }
    static double Position(int p) { return Slot(p, 15); }

    void seedFromClock() override { ++m_seeded; }
    double next() override
    {
        ++m_drawn;
        if (!m_values.empty()) {
            const double value = m_values.front();
            m_values.pop_front();
            return value;
        }
        // xorshift64*: the top 53 bits make a double in [0, 1).
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return static_cast<double>((m_state * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
    }

    int seeded() const { return m_seeded; }
    long drawn() const { return m_drawn; }
    bool scriptUsed() const { return m_values.empty(); }

private:
    std::deque<double> m_values;
    std::uint64_t m_state;
    int m_seeded = 0;
    long m_drawn = 0;
};

#endif
