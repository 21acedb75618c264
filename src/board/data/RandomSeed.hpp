#pragma once

#include "board/data/SubtractiveRandom.hpp"

namespace MatchCore {

// The level's one seeded random source. Every random choice of the board's rules draws from it in
// program order, so a level replays from its seed and its operations. The state is a Runtime
// service; the static operations act on the current Runtime's. Main thread only.
class RandomSeed final {
public:
    RandomSeed() = default;
    RandomSeed(const RandomSeed&) = delete;
    RandomSeed& operator=(const RandomSeed&) = delete;

    // Starts a new sequence and sets CallTimes to 0. A `mag` of 0 takes a seed from the clock (never
    // 0 and never the seed in use). Returns the seed used.
    static int Init(int mag);
    // Uniform integer with min <= n < max; Range(a, a) gives a. Counts one draw. Max below min is
    // logged and gives min without drawing.
    static int Range(int min, int max);
    // min + (max - min) * u with u uniform in [0, 1). Counts one draw.
    static float Range(float min, float max);

    // Draws since the last Init; the replay log records it.
    static int CallTimes();
    static void SetCallTimes(int callTimes);
    static int Seed();

private:
    static RandomSeed& Instance();

    int seed_ = 0;
    int callTimes_ = 0;
    SubtractiveRandom random_ { 0 };
};

} // namespace MatchCore
