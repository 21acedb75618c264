#include "engine/anim/ClipPlayback.hpp"

#include <algorithm>

namespace Engine {

void ClipPlayback::Start(const AnimationClip* clip, float time)
{
    clip_ = clip;
    time_ = time;
    loops_ = 0.f;
    fresh_ = true;
}

void ClipPlayback::FireBetween(float from, float to, bool inclusive, const Fire& fire) const
{
    for (const AnimationEvent& e : clip_->events)
        if ((inclusive ? e.time >= from : e.time > from) && e.time <= to)
            fire(e);
}

void ClipPlayback::Advance(float seconds, const Fire& fire)
{
    if (!clip_)
        return;
    bool inclusive = fresh_;
    fresh_ = false;
    float length = clip_->length;
    if (!clip_->loop || length <= 0.f) {
        float to = std::min(time_ + seconds, std::max(length, 0.f));
        FireBetween(time_, to, inclusive, fire);
        time_ = to;
        return;
    }
    float remaining = seconds;
    while (true) {
        if (time_ + remaining < length) {
            FireBetween(time_, time_ + remaining, inclusive, fire);
            time_ += remaining;
            return;
        }
        FireBetween(time_, length, inclusive, fire);
        remaining -= length - time_;
        time_ = 0.f;
        loops_ += 1.f;
        inclusive = true;
        if (remaining <= 0.f) {
            fresh_ = true; // the new lap's start events fire on the next advance
            return;
        }
    }
}

float ClipPlayback::normalizedTime() const
{
    if (!clip_ || clip_->length <= 0.f)
        return 0.f;
    return loops_ + time_ / clip_->length;
}

bool ClipPlayback::ended() const
{
    return clip_ && !clip_->loop && time_ >= clip_->length;
}

} // namespace Engine
