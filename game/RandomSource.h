// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_GAME_RANDOMSOURCE_H
#define BINGO_GAME_RANDOMSOURCE_H

namespace bingo {

// The one random source of the process. The rules rely on next() never
// reaching 1, so that floor(x * 15) is 0..14 and floor(x * 75) + 1 is 1..75.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0; // uniform in [0, 1)
};

// floor(x * count) for x in [0, 1): an integer 0..count-1.
int DrawBelow(RandomSource &random, int count);

} // namespace bingo

#endif
