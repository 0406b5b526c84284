/*
 * Scales the source's fraction to an integer: 0.5 with count 75 gives 37.
 */
#include "RandomSource.h"

#include <cmath>

namespace bingo {

int DrawBelow(RandomSource &random, int count)
{
    return static_cast<int>(std::floor(random.next() * count));
}

} // namespace bingo
