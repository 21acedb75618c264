#pragma once

#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"

#include <functional>
#include <utility>

namespace Engine {

namespace TweenValue {
// Unclamped interpolation: Back and Elastic curves go past both ends.
inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t)
{
    return Vector2::Lerp(a, b, t);
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t)
{
    return Vector3::Lerp(a, b, t);
}
inline Color Lerp(Color a, Color b, float t)
{
    return Color::Lerp(a, b, t);
}
} // namespace TweenValue

// A tween of one value (float, Vector2, Vector3 or Color) through a getter/setter pair: from the
// value the getter gives when the tween starts (after its delay) to `end`. The setter is called
// on every update with the eased value. Made by TweenEngine::To.
template <class T> class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration)
        , getter_(std::move(getter))
        , setter_(std::move(setter))
        , end_(end)
    {
    }

private:
    void Startup() override { start_ = getter_ ? getter_() : T {}; }

    void Apply(float position, int loop, bool) override
    {
        if (!setter_)
            return;
        const bool backwards = Loops() == LoopType::Yoyo && loop % 2 == 1;
        const float time = backwards ? LoopDuration() - position : position;
        float progress = EaseEvaluate(EaseType(), time, LoopDuration(), Overshoot(), Period());
        if (Loops() == LoopType::Incremental)
            progress += static_cast<float>(loop);
        setter_(TweenValue::Lerp(start_, end_, progress));
    }

    void ReleaseValues() override
    {
        getter_ = nullptr;
        setter_ = nullptr;
    }

    Getter getter_;
    Setter setter_;
    T start_ {};
    T end_;
};

} // namespace Engine
