#pragma once

#include "engine/core/FrameHooks.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/PathTweener.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweener.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Runtime;
class Time;

// Makes and runs tweens, a Runtime service. Main thread only.
//
// Once per frame, in FramePhase::Update after the ordinary update hooks, every playing tween that
// is not nested in a Sequence advances by the frame's scaled time (unscaled with SetUpdate(true)).
// A tween is first advanced in the frame after the one it was made in, so a tween of d seconds
// ends in the same frame as a routine's WaitForSeconds(d) started when the tween was made
// (0.1 s at 0.02 s frames: 5 frames later). Tweens made during the pass therefore wait for the
// next frame; tweens killed during the pass do no more work in it. A callback that throws is
// logged and its tween (the whole Sequence, for a nested one) is killed without callbacks.
class TweenEngine final {
public:
    explicit TweenEngine(Runtime& runtime);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    static TweenEngine& Instance();

    // A value tween (T: float, Vector2, Vector3 or Color) from the getter's value at the start to
    // `end` over `duration` seconds, written through the setter.
    template <class T>
    std::shared_ptr<Tweener<T>> To(
        std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
    {
        auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Add(tween);
        return tween;
    }
    // A tween of a bare value from `from` to `to`, handed to `onUpdate` on every update.
    std::shared_ptr<Tweener<float>> Float(
        float from, float to, float duration, std::function<void(float)> onUpdate);
    // A position tween from the getter's value through `waypoints`.
    std::shared_ptr<PathTweener> Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
        std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
        int resolution = 10);
    // An empty Sequence to fill before it starts.
    std::shared_ptr<Sequence> CreateSequence();

    // Kills every tween; with `complete`, each jumps to its end first (running its callbacks).
    // Tweens made by those callbacks keep running.
    void KillAll(bool complete = false);
    // Kills the tweens whose target is `target`; returns how many.
    int Kill(TweenTarget target, bool complete = false);
    // Completes the tweens whose target is `target`; returns how many.
    int Complete(TweenTarget target, bool withCallbacks = true);
    // Tweens alive and not nested in a Sequence (paused ones included).
    std::size_t ActiveCount() const;

private:
    void Add(std::shared_ptr<Tween> tween);
    void Pass();

    Time& time_;
    FrameHooks& hooks_;
    FrameHooks::HookId hook_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace Engine
