#pragma once

namespace MatchCore {

// The game clock: the engine clock times a rate (always 1). Readers that follow the game speed
// take their time from here. Needs a current Runtime.
class GameTime final {
public:
    static constexpr float timeRate = 1.f;

    static float TimeRate() { return timeRate; }
    // Scaled game seconds since start.
    static double Time();
    // Scaled seconds of this frame (of this physics step inside one).
    static float deltaTime();
    // Game seconds of one physics step.
    static float fixedDeltaTime();
    static float GetValueByGameTime(float v) { return timeRate * v; }
    // Truncated toward zero.
    static int GetValueByGameTime(int v) { return static_cast<int>(timeRate * static_cast<float>(v)); }
};

} // namespace MatchCore
