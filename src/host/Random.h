#pragma once
// Seedable random numbers. One generator per world, so a seeded run repeats exactly.

#include <cstdint>
#include <random>

namespace host {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);
    void Seed(std::uint64_t seed);
    // Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Real number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value();  // in [0, 1]

private:
    std::mt19937_64 engine_;
};

}  // namespace host
