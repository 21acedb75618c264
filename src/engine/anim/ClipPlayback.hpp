#pragma once

#include "engine/anim/AnimationClip.hpp"

#include <functional>

namespace Engine {

// The play head of one clip: its time and the events it passes. A looping clip wraps; any other
// stops at its end.
class ClipPlayback final {
public:
    using Fire = std::function<void(const AnimationEvent&)>;

    // Starts `clip` (not owned; it must outlive the playback) at `time` seconds. Events at
    // exactly the start time fire on the next Advance.
    void Start(const AnimationClip* clip, float time = 0.f);
    void Clear() { clip_ = nullptr; }

    // Moves the head `seconds` (>= 0) forward and fires, in order, every event it passes.
    void Advance(float seconds, const Fire& fire);

    const AnimationClip* clip() const { return clip_; }
    float time() const { return time_; }
    // 0..1 of the clip (loops counted for a looping clip); 0 for a clip of length 0.
    float normalizedTime() const;
    // A clip that does not loop and has reached its end.
    bool ended() const;

private:
    // Fires events with from < t <= to (from <= t when `inclusive`).
    void FireBetween(float from, float to, bool inclusive, const Fire& fire) const;

    const AnimationClip* clip_ = nullptr;
    float time_ = 0.f;
    float loops_ = 0.f;
    bool fresh_ = false;
};

} // namespace Engine
