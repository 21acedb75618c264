#include "frame/runtime/Timer.hpp"

#include "engine/core/Time.hpp"
#include "frame/runtime/TimerManager.hpp"

#include <cassert>

Timer::Timer(float duration, bool isLoop)
    : duration_(duration)
    , isLoop_(isLoop)
{
}

void Timer::Start()
{
    assert(!weak_from_this().expired() && "a Timer must be owned by a std::shared_ptr to be started");
    isStart_ = true;
    Reset();
    Invoke(OnStart);
    TimerManager::Instance().AddTimer(*this);
}

void Timer::Reset()
{
    startTime_ = static_cast<float>(Engine::Time::Instance().GameTime());
    curTime_ = startTime_;
    endTime_ = startTime_ + duration_;
}

void Timer::Update()
{
    if (!isStart_)
        return;
    const float step = Engine::Time::Instance().DeltaTime();
    curTime_ += step;
    if (isPause_)
        endTime_ += step;
    if (curTime_ > endTime_) {
        if (isLoop_)
            Loop();
        else
            End(true);
        return;
    }
    Invoke(OnUpdate);
}

void Timer::Loop()
{
    Reset();
    Invoke(OnEnd);
}

void Timer::End(bool executeAction)
{
    isStart_ = false;
    // Unregister before OnEnd so that a Start() from OnEnd is the request that stands.
    TimerManager::Instance().RemoveTimer(*this);
    if (executeAction)
        Invoke(OnEnd);
}

void Timer::Pause()
{
    isPause_ = true;
    Invoke(OnPause);
}

void Timer::Resume()
{
    isPause_ = false;
    Invoke(OnResume);
}

void Timer::Cancel()
{
    isStart_ = false;
    Invoke(OnCancel);
}

void Timer::Invoke(const std::function<void()>& hook)
{
    if (hook) {
        auto copy = hook; // the hook may replace itself
        copy();
    }
}
