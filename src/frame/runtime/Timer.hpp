#pragma once

#include <functional>
#include <memory>

// A countdown on the engine's scaled game clock (seconds), ticked once a frame by TimerManager.
// Own it with std::make_shared: the manager keeps only a weak reference, so a timer whose owner
// lets it go stops ticking instead of calling back into a dead owner.
class Timer final : public std::enable_shared_from_this<Timer> {
public:
    // Idle until Start().
    Timer(float duration, bool isLoop);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Hooks; any may be empty.
    std::function<void()> OnStart;
    std::function<void()> OnEnd; // at the end of a run (every loop of a looping timer)
    std::function<void()> OnUpdate; // every frame of a run but the last, paused frames included
    std::function<void()> OnCancel;
    std::function<void()> OnPause;
    std::function<void()> OnResume;

    // Runs from now for Duration seconds, calls OnStart and registers with the manager; it first
    // ticks in the frame after this one. Restarting a running timer starts its run again.
    void Start();
    // Restarts the run's times from now; changes no flag.
    void Reset();
    // One frame; called by TimerManager only.
    void Update();
    // Starts the next run at once and calls OnEnd; stays running and registered.
    void Loop();
    // Stops and unregisters the timer (after the manager's current pass); calls OnEnd only when
    // `executeAction`. OnEnd may Start() the timer again, and it then stays registered.
    void End(bool executeAction);
    // While paused the run's end moves on with the clock, so a paused timer never ends.
    void Pause();
    void Resume();
    // Stops the timer without OnEnd and leaves it registered: a later Start() runs it again.
    void Cancel();

    float StartTime() const { return startTime_; }
    float Duration() const { return duration_; }
    float EndTime() const { return endTime_; }
    float CurTime() const { return curTime_; }
    bool IsStart() const { return isStart_; }
    bool IsPause() const { return isPause_; }
    bool IsLoop() const { return isLoop_; }

private:
    static void Invoke(const std::function<void()>& hook);

    float startTime_ = 0.f;
    float duration_ = 0.f;
    float endTime_ = 0.f;
    float curTime_ = 0.f;
    bool isStart_ = false;
    bool isPause_ = false;
    bool isLoop_ = false;
};
