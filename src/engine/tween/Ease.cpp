#include "engine/tween/Ease.hpp"

#include <cmath>

namespace Engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.f;

float OutBounce(float t)
{
    if (t < 1.f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Phase shift of the Elastic sine for an amplitude (at least 1) and a period in curve units.
float ElasticShift(float& amplitude, float period)
{
    if (amplitude < 1.f) {
        amplitude = 1.f;
        return period / 4.f;
    }
    return period / kTwoPi * std::asin(1.f / amplitude);
}
} // namespace

float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period)
{
    if (!(duration > 0.f) || time >= duration)
        return 1.f;
    if (time <= 0.f)
        return 0.f;
    const float t = time / duration; // 0 < t < 1
    const float s = overshootOrAmplitude;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.f);
    case Ease::InOutQuad: {
        float u = t * 2.f;
        if (u < 1.f)
            return 0.5f * u * u;
        u -= 1.f;
        return -0.5f * (u * (u - 2.f) - 1.f);
    }
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.f;
        return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
        float u = t * 2.f;
        if (u < 1.f)
            return 0.5f * u * u * u;
        u -= 2.f;
        return 0.5f * (u * u * u + 2.f);
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        float u = t - 1.f;
        return -(u * u * u * u - 1.f);
    }
    case Ease::InOutQuart: {
        float u = t * 2.f;
        if (u < 1.f)
            return 0.5f * u * u * u * u;
        u -= 2.f;
        return -0.5f * (u * u * u * u - 2.f);
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        float u = t - 1.f;
        return u * u * u * u * u + 1.f;
    }
    case Ease::InOutQuint: {
        float u = t * 2.f;
        if (u < 1.f)
            return 0.5f * u * u * u * u * u;
        u -= 2.f;
        return 0.5f * (u * u * u * u * u + 2.f);
    }
    case Ease::InExpo:
        return std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo:
        return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo: {
        float u = t * 2.f;
        if (u < 1.f)
            return 0.5f * std::pow(2.f, 10.f * (u - 1.f));
        return 0.5f * (2.f - std::pow(2.f, -10.f * (u - 1.f)));
    }
    case Ease::InCirc:
        return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc: {
        float u = t - 1.f;
        return std::sqrt(1.f - u * u);
    }
    case Ease::InOutCirc: {
        float u = t * 2.f;
        if (u < 1.f)
            return -0.5f * (std::sqrt(1.f - u * u) - 1.f);
        u -= 2.f;
        return 0.5f * (std::sqrt(1.f - u * u) + 1.f);
    }
    case Ease::InElastic: {
        float p = period > 0.f ? period / duration : 0.3f;
        float a = s;
        float shift = ElasticShift(a, p);
        float u = t - 1.f;
        return -(a * std::pow(2.f, 10.f * u) * std::sin((u - shift) * kTwoPi / p));
    }
    case Ease::OutElastic: {
        float p = period > 0.f ? period / duration : 0.3f;
        float a = s;
        float shift = ElasticShift(a, p);
        return a * std::pow(2.f, -10.f * t) * std::sin((t - shift) * kTwoPi / p) + 1.f;
    }
    case Ease::InOutElastic: {
        // The period is measured on the doubled time of each half, as the curve has always been.
        float p = period > 0.f ? period / duration : 0.45f;
        float a = s;
        float shift = ElasticShift(a, p);
        float u = t * 2.f - 1.f;
        if (u < 0.f)
            return -0.5f * (a * std::pow(2.f, 10.f * u) * std::sin((u - shift) * kTwoPi / p));
        return a * std::pow(2.f, -10.f * u) * std::sin((u - shift) * kTwoPi / p) * 0.5f + 1.f;
    }
    case Ease::InBack:
        return t * t * ((s + 1.f) * t - s);
    case Ease::OutBack: {
        float u = t - 1.f;
        return u * u * ((s + 1.f) * u + s) + 1.f;
    }
    case Ease::InOutBack: {
        float k = s * 1.525f;
        float u = t * 2.f;
        if (u < 1.f)
            return 0.5f * (u * u * ((k + 1.f) * u - k));
        u -= 2.f;
        return 0.5f * (u * u * ((k + 1.f) * u + k) + 2.f);
    }
    case Ease::InBounce:
        return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.f - OutBounce(1.f - t * 2.f)) * 0.5f : OutBounce(t * 2.f - 1.f) * 0.5f + 0.5f;
    }
    return t;
}

} // namespace Engine
