#include "engine/core/Time.hpp"

#include "engine/core/Runtime.hpp"

namespace Engine {

Time& Time::Instance()
{
    return Service<Time>();
}

void Time::BeginFrame(float unscaledDelta)
{
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
    realtime_ += unscaledDelta;
    ++frameCount_;
}

void Time::BeginFixedStep()
{
    inFixedStep_ = true;
    fixedTime_ += FixedDeltaTime();
}

} // namespace Engine
