#pragma once

#include <cstdint>

namespace Engine {

// The engine clock, a Runtime service. The main loop advances it; headless tests drive the loop
// with exact steps, so nothing here reads the wall clock. All times are seconds.
class Time final {
public:
    static Time& Instance();

    static constexpr float kFixedDeltaTime = 0.02f;

    // Scaled seconds of the current frame; inside a fixed step, the fixed step.
    float DeltaTime() const { return inFixedStep_ ? FixedDeltaTime() : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled game time since start; inside a fixed step, the fixed-step clock.
    double GameTime() const { return inFixedStep_ ? fixedTime_ : time_; }
    // Unscaled time since start (real time in a window, the stepped clock headless).
    double RealtimeSinceStartup() const { return realtime_; }
    // Length of one physics step in game seconds. The time scale changes how many steps run per
    // real second, not their length.
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    std::int64_t FrameCount() const { return frameCount_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    bool InFixedStep() const { return inFixedStep_; }

    // Loop-only: starts a frame of `unscaledDelta` real seconds.
    void BeginFrame(float unscaledDelta);
    // Loop-only: enters and leaves one fixed step.
    void BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

private:
    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double realtime_ = 0.0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.f;
    bool inFixedStep_ = false;
};

} // namespace Engine
