#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "engine/tween/Ease.hpp"

#include <cstdint>
#include <functional>

namespace Engine {

// How a tween with more than one loop starts each new loop.
enum class LoopType {
    Restart, // from the start again
    Yoyo, // backwards on every second loop (the ease mirrored)
    Incremental, // on from where the last loop ended, by the same change (value tweens only)
};

// Identifies what a tween animates, for TweenEngine::Kill / Complete by target. 0: none.
using TweenTarget = std::uint64_t;

// One tween: a timeline of `delay` then `loops` × `duration` seconds, advanced by the TweenEngine
// (or by the Sequence it is nested in). Tweens are made by the TweenEngine and shared through
// std::shared_ptr; a killed tween stays a valid, inert object for as long as someone holds it.
// Main thread only.
//
// Callbacks, in this order within one update: OnStart (once, when the delay has passed), OnUpdate
// (after the value was applied), OnStepComplete (per loop ended), OnComplete (once, after the last
// loop), then OnKill (whenever the tween is killed, also after completing). A finished tween kills
// itself. A callback may kill, complete or start tweens; what it kills does no more work in the
// current update, and a Complete of the running tween from its own callback takes effect when that
// callback returns.
class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings: meant to be made before the tween starts; the setters return the tween for chaining.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.f);
    Tween& SetDelay(float seconds);
    // `loops` -1 repeats forever (not allowed inside a Sequence, where it counts as 1); 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advance on unscaled (real) frame time, unaffected by the time scale.
    Tween& SetUpdate(bool unscaled);
    Tween& SetTarget(TweenTarget target);
    // Ties the tween to a scene object: once the object is gone, the tween kills itself quietly
    // (no callbacks, OnKill included) instead of advancing or completing.
    Tween& SetLink(ObjectRef object);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // Control; ignored (with a warning) on a tween nested in a Sequence, which the Sequence drives.
    void Pause();
    void Play();
    // Ends the tween where it is; with `complete`, first jumps to its end as Complete(true) does.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop (for endless loops, of the current one) and ends the tween;
    // without callbacks, none of them runs, OnKill included.
    void Complete(bool withCallbacks = true);

    // False once the tween has ended: killed, or completed (which kills it).
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && !paused_; }
    // 0..1 of the time after the delay: of all loops, or with `includeLoops` false (and always for
    // endless loops) of the current loop. 1 once complete.
    float ElapsedPercentage(bool includeLoops = true) const;
    // Seconds without the delay: one loop, or all loops (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    TweenTarget Target() const { return target_; }

protected:
    explicit Tween(float duration);

    // Called once, when the tween starts (its delay over): take start values here.
    virtual void Startup() { }
    // Shows the state at `position` seconds (0..duration) into loop number `loop` (from 0).
    virtual void Apply(float position, int loop, bool callbacks) = 0;
    // Called when loop number `loop` (from 1) begins.
    virtual void BeginLoop(int /*loop*/) { }
    // Shows the state before the start, for a Sequence that restarts.
    virtual void ResetToStart() { Apply(0.f, 0, false); }
    // The tween was killed: end owned tweens too.
    virtual void Killed(bool /*callbacks*/) { }
    // Drops what the tween captured (getters, setters, children); called once it is swept away.
    virtual void ReleaseValues() { }

    void SetDuration(float seconds) { duration_ = seconds; }
    float LoopDuration() const { return duration_; }
    Ease EaseType() const { return ease_; }
    float Overshoot() const { return overshoot_; }
    float Period() const { return period_; }
    LoopType Loops() const { return loopType_; }
    bool IsStarted() const { return started_; }
    static void Fire(const Callback& callback)
    {
        if (callback)
            callback();
    }

private:
    friend class TweenEngine;
    friend class Sequence;

    // Moves to `elapsed` seconds since the tween began (delay included), forwards with callbacks
    // as asked, or backwards (a yoyo Sequence) without callbacks.
    void Goto(double elapsed, bool callbacks);
    void Forward(double elapsed, bool callbacks);
    void Backward(double elapsed);
    // Back to elapsed 0, not complete; shows the start state when it has started.
    void Rewind();
    void KillInternal(bool callbacks);
    void Release();
    double FullDuration() const;
    bool Controllable(const char* operation) const;

    float duration_;
    float delay_ = 0.f;
    int loops_ = 1; // -1: endless
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0.f;
    bool unscaled_ = false;
    TweenTarget target_ = 0;
    ObjectRef link_;
    bool linked_ = false;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double elapsed_ = 0.0; // since the tween began, delay included
    int completedLoops_ = 0;
    std::int64_t createdFrame_ = -1;
    bool active_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool nested_ = false;
    bool moving_ = false; // inside Goto
    bool completeRequested_ = false;
    bool completeWithCallbacks_ = true;
};

} // namespace Engine
