#include "engine/core/AnimationCurve.hpp"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    std::stable_sort(
        keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve({ { t0, v0, slope, slope }, { t1, v1, slope, slope } });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value)
{
    return AnimationCurve({ { t0, value, 0.f, 0.f }, { t1, value, 0.f, 0.f } });
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys_.empty())
        return 0.f;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    auto next = std::upper_bound(
        keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    if (span <= 0.f)
        return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2.f * t3 - 3.f * t2 + 1.f, h10 = t3 - 2.f * t2 + t, h01 = -2.f * t3 + 3.f * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void FromJsonLenient(const nlohmann::json& j, AnimationCurve& curve)
{
    std::vector<Keyframe> keys = curve.keys_;
    Json::ReadField(j, "keys", keys);
    curve.SetKeys(std::move(keys));
}

void to_json(nlohmann::json& j, const AnimationCurve& curve)
{
    j["keys"] = curve.keys_;
}

} // namespace Engine
