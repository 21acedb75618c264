#pragma once

#include <array>
#include <cstdint>

namespace MatchCore {

// Knuth's subtractive generator in its common library form (seed constant 161803398, a 56-entry
// table whose two running indices start 21 apart). The same seed always gives the same sequence,
// which replays and fixed-seed levels depend on.
class SubtractiveRandom final {
public:
    // Any seed is accepted; its absolute value is used (the most negative int counts as the largest).
    explicit SubtractiveRandom(int seed);

    // Uniform in [0, 1).
    double Sample();
    // Uniform in [min, max): min + floor(Sample() * (max - min)). Requires min <= max; one sample
    // is drawn even when min == max.
    int Next(int min, int max);

private:
    std::int32_t InternalSample();

    std::array<std::int32_t, 56> seedArray_ {};
    int inext_ = 0;
    int inextp_ = 21;
};

} // namespace MatchCore
