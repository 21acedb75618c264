#include "frame/localui/Stopwatch.hpp"

#include "engine/core/Time.hpp"

#include <cmath>

Stopwatch Stopwatch::StartNew()
{
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start()
{
    if (running_)
        return;
    startedAt_ = Now();
    running_ = true;
}

void Stopwatch::Stop()
{
    if (!running_)
        return;
    total_ += Now() - startedAt_;
    running_ = false;
}

double Stopwatch::Elapsed() const
{
    return running_ ? total_ + (Now() - startedAt_) : total_;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const
{
    // The clock adds frame lengths as floats (0.02 is a little less in binary): allow a hundredth
    // of a millisecond so 50 frames of 0.02 s read 1000 ms, not 999.
    return static_cast<std::int64_t>(std::floor(Elapsed() * 1000.0 + 0.01));
}

double Stopwatch::Now()
{
    return Engine::Time::Instance().RealtimeSinceStartup();
}
