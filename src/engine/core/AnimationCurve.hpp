#pragma once

#include "engine/json/JsonRecord.hpp"

#include <vector>

namespace Engine {

// One key of a curve: a value at a time, with the slopes (value per time unit) the curve has
// arriving at and leaving the key.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};
ENGINE_JSON_RECORD(Keyframe, time, value, inTangent, outTangent)

// A value over time made of keys joined by cubic Hermite pieces, as effect templates define
// strengths and fades. Before the first key and after the last the end values hold. A curve
// without keys is 0 everywhere. Template form: {"keys": [{"time": 0, "value": 1, ...}, ...]};
// keys are sorted by time when read.
class AnimationCurve final {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);

private:
    friend void FromJsonLenient(const nlohmann::json& j, AnimationCurve& curve);
    friend void to_json(nlohmann::json& j, const AnimationCurve& curve);

    std::vector<Keyframe> keys_;
};

void FromJsonLenient(const nlohmann::json& j, AnimationCurve& curve);
inline void from_json(const nlohmann::json& j, AnimationCurve& curve)
{
    FromJsonLenient(j, curve);
}
void to_json(nlohmann::json& j, const AnimationCurve& curve);

} // namespace Engine
