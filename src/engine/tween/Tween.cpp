/*
 * Runs the clock of a single tween through its delay, loops, completion and kill. Goto picks
 * Forward or Backward, which turn elapsed seconds into a loop number and a position for the
 * virtual Apply. Forward also starts the tween, counts loops, fires callbacks and ends it.
 * Callbacks may kill the tween, so active_ is tested again after calls that can reach one. Killing
 * only ends the tween; Release later drops what it captured.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Summed frame lengths fall a hair short of a duration of the same length.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

Tween::Tween(float duration)
    : duration_(std::max(0.f, duration))
{
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period)
{
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay_ = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled)
{
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target)
{
    target_ = target;
    return *this;
}

Tween& Tween::SetLink(ObjectRef object)
{
    link_ = object;
    // An empty handle alone could not tell a tween that was never linked from one whose object is
    // gone.
    linked_ = true;
    return *this;
}

Tween& Tween::OnStart(Callback callback)
{
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback)
{
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback)
{
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Pause()
{
    if (Controllable("Pause"))
        paused_ = true;
}

void Tween::Play()
{
    if (Controllable("Play"))
        paused_ = false;
}

void Tween::Kill(bool complete)
{
    if (!active_ || !Controllable("Kill"))
        return;
    if (complete)
        Complete(true);
    else
        KillInternal(true);
}

void Tween::Complete(bool withCallbacks)
{
    if (!active_ || !Controllable("Complete"))
        return;
    if (moving_) {
        // Called from this tween's own callback: finish the running update first.
        completeRequested_ = true;
        completeWithCallbacks_ = withCallbacks;
        return;
    }
    // Gives an endless tween a finite end: with 3 loops completed, loops_ becomes 4 and the tween
    // ends with the loop now running.
    if (loops_ < 0)
        loops_ = completedLoops_ + 1;
    Goto(FullDuration(), withCallbacks);
}

float Tween::ElapsedPercentage(bool includeLoops) const
{
    if (complete_)
        return 1.f;
    if (!(duration_ > 0.f))
        return 0.f;
    double e = std::max(0.0, elapsed_ - delay_);
    // With a delay of 1, three loops of 2 seconds and 6 seconds elapsed, e is 5: that is 5/6 of
    // all loops, or (5 - 4) / 2 = 0.5 of the current one.
    double percentage = includeLoops && loops_ > 0
        ? e / (static_cast<double>(duration_) * loops_)
        : (e - completedLoops_ * static_cast<double>(duration_)) / duration_;
    return static_cast<float>(std::clamp(percentage, 0.0, 1.0));
}

float Tween::Duration(bool includeLoops) const
{
    if (!includeLoops)
        return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

void Tween::Goto(double elapsed, bool callbacks)
{
    if (!active_ || moving_)
        return;
    // Tested before any time is applied, so no further value is written for an object that is
    // gone, even when the call comes from Complete.
    if (linked_ && !link_) {
        KillInternal(false);
        return;
    }
    // This comes before the complete_ test so that a finished nested tween can still be played
    // backwards.
    if (elapsed < elapsed_) {
        Backward(elapsed);
        return;
    }
    if (complete_)
        return;
    moving_ = true;
    // Clears the flag even if a callback throws; otherwise every later Goto would return at once.
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave { moving_ };
    Forward(elapsed, callbacks);
    // Cleared before the destructor does it, because Complete below would otherwise see moving_
    // set and only record the request again.
    moving_ = false;
    if (completeRequested_ && active_) {
        completeRequested_ = false;
        Complete(completeWithCallbacks_);
    }
}

void Tween::Forward(double elapsed, bool callbacks)
{
    if (!started_) {
        if (elapsed + kTimeEpsilon < delay_) {
            elapsed_ = elapsed;
            return;
        }
        started_ = true;
        Startup();
        if (callbacks)
            Fire(onStart_);
        if (!active_)
            return;
    }
    const double full = FullDuration();
    // Snaps to the exact end, so 0.999995 of a 1 second tween counts as finished.
    if (elapsed + kTimeEpsilon >= full)
        elapsed = full;
    int ended = 0;
    // Each pass ends one loop or shows the current one. For three loops of 1 second without delay,
    // going from 0.5 to 2.3 ends loops 0 and 1, then shows loop 2 at 0.3. OnUpdate still fires
    // once and OnStepComplete twice.
    for (;;) {
        const double loopStart = delay_ + completedLoops_ * static_cast<double>(duration_);
        const double loopEnd = loopStart + duration_;
        // An endless loop of no length ends once per update.
        if (elapsed + kTimeEpsilon < loopEnd || (loops_ < 0 && !(duration_ > 0.f) && ended > 0)) {
            Apply(static_cast<float>(std::clamp(elapsed - loopStart, 0.0, static_cast<double>(duration_))),
                completedLoops_, callbacks);
            break;
        }
        Apply(duration_, completedLoops_, callbacks);
        if (!active_)
            return;
        ++completedLoops_;
        ++ended;
        if (loops_ >= 0 && completedLoops_ >= loops_) {
            complete_ = true;
            completedLoops_ = loops_ - 1; // the last loop stays the current one
            break;
        }
        BeginLoop(completedLoops_);
    }
    elapsed_ = std::max(elapsed_, std::min(elapsed, full));
    if (!active_ || !callbacks) {
        // A silent finish has to end the tween too. A nested one stays active, so that its
        // Sequence can rewind or reverse it.
        if (active_ && complete_ && !nested_)
            KillInternal(false);
        return;
    }
    Fire(onUpdate_);
    for (int i = 0; i < ended && active_; ++i)
        Fire(onStepComplete_);
    if (!active_)
        return;
    if (complete_) {
        Fire(onComplete_);
        if (active_ && !nested_)
            KillInternal(true);
    }
}

void Tween::Backward(double elapsed)
{
    elapsed_ = std::max(0.0, elapsed);
    // Lets the tween finish again when time next moves forward.
    complete_ = false;
    if (!started_)
        return;
    const double e = elapsed_ - delay_;
    // Also keeps a zero duration away from the division below.
    if (e <= 0.0 || !(duration_ > 0.f)) {
        completedLoops_ = 0;
        Apply(0.f, 0, false);
        return;
    }
    int loop = static_cast<int>(std::floor(e / duration_));
    // Exactly at the end the division gives one loop too many: with three loops of 2 seconds, e =
    // 6 gives 3, capped to 2, and the position becomes 2, the end of the last loop.
    if (loops_ > 0)
        loop = std::min(loop, loops_ - 1);
    completedLoops_ = loop;
    Apply(static_cast<float>(
              std::min(static_cast<double>(duration_), e - loop * static_cast<double>(duration_))),
        loop, false);
}

void Tween::Rewind()
{
    elapsed_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    // started_ stays set, so the next run skips Startup and reuses the start values taken the
    // first time.
    if (started_)
        ResetToStart();
}

void Tween::KillInternal(bool callbacks)
{
    if (!active_)
        return;
    // Cleared first, so a kill from within Killed or OnKill returns at once and OnKill cannot run
    // twice.
    active_ = false;
    Killed(callbacks);
    if (callbacks)
        Fire(onKill_);
}

void Tween::Release()
{
    // Frees the captures, which may include a shared pointer to this very tween. Do not call this
    // while one of these callbacks is running, since it destroys them.
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    ReleaseValues();
}

double Tween::FullDuration() const
{
    // With an infinite end, the test for the last moment in Forward does not succeed for any
    // finite time.
    if (loops_ < 0)
        return std::numeric_limits<double>::infinity();
    return delay_ + static_cast<double>(duration_) * loops_;
}

bool Tween::Controllable(const char* operation) const
{
    if (!nested_)
        return true;
    Debug::LogWarning(std::string("Tween: ") + operation + " ignored on a tween nested in a Sequence");
    return false;
}

} // namespace Engine
