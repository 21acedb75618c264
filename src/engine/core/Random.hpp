#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The engine's global random source, a Runtime service seeded from the system at creation. For
// choices that need not replay (sounds, backgrounds, gifts); board rules use the level's own
// seeded source instead. Main thread only.
class Random final {
public:
    Random();
    static Random& Instance();

    // An int in [min, max): max is excluded; min when max <= min.
    int Range(int min, int max);
    // A float in [min, max].
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();
    // Restarts the sequence (tests).
    void InitState(std::uint32_t seed) { engine_.seed(seed); }
    std::mt19937& Engine() { return engine_; }

private:
    std::mt19937 engine_;
};

} // namespace Engine
