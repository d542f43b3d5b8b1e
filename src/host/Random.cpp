/*
 * Draws all numbers from one engine, so results depend on the order of calls.
 */
#include "host/Random.h"

namespace host {

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(engine_);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace host
