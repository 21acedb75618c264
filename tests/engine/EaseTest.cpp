/*
 * Pins the easing curves to worked values and to the rules for time, period and end points. A
 * table gives a curve, a time and the result; later tests vary the duration and the elastic period
 * and walk a range of the enum. The last argument, the period, is in seconds, and zero there makes
 * an elastic curve use its own default.
 */
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Ease;
using Engine::EaseEvaluate;

namespace {

struct Point {
    Ease ease;
    float time; // of a 1 s curve
    float expected;
    // Serves as overshoot for the back curves and as amplitude for the elastic ones. InBack at 0.5
    // is 0.125 * (1 - overshoot), which gives -0.0876975 for 1.70158.
    float amplitude = Engine::kDefaultOvershoot;
};

} // namespace

TEST(Ease, KnownValues)
{
    const Point table[] = {
        { Ease::Linear, 0.5f, 0.5f },
        { Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f) },
        { Ease::OutSine, 0.5f, std::sqrt(0.5f) },
        { Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f) },
        { Ease::InQuad, 0.5f, 0.25f },
        { Ease::OutQuad, 0.5f, 0.75f },
        { Ease::InOutQuad, 0.25f, 0.125f },
        { Ease::InOutQuad, 0.75f, 0.875f },
        { Ease::InCubic, 0.5f, 0.125f },
        { Ease::OutCubic, 0.5f, 0.875f },
        { Ease::InOutCubic, 0.25f, 0.0625f },
        { Ease::InQuart, 0.5f, 0.0625f },
        { Ease::OutQuart, 0.5f, 0.9375f },
        { Ease::InOutQuart, 0.25f, 0.03125f },
        { Ease::InOutQuart, 0.75f, 0.96875f },
        { Ease::InQuint, 0.5f, 0.03125f },
        { Ease::OutQuint, 0.5f, 0.96875f },
        { Ease::InOutQuint, 0.25f, 0.015625f },
        { Ease::InExpo, 0.5f, 0.03125f },
        { Ease::OutExpo, 0.5f, 0.96875f },
        { Ease::InOutExpo, 0.25f, 0.015625f },
        { Ease::InCirc, 0.5f, 1.f - std::sqrt(0.75f) },
        { Ease::OutCirc, 0.5f, std::sqrt(0.75f) },
        { Ease::InOutCirc, 0.25f, 0.5f - 0.5f * std::sqrt(0.75f) },
        { Ease::InBack, 0.5f, -0.0876975f },
        { Ease::OutBack, 0.5f, 1.0876975f },
        { Ease::InOutBack, 0.25f, 0.5f * 0.25f * (3.5949095f * 0.5f - 2.5949095f) },
        { Ease::InBack, 0.5f, 0.125f, 0.f }, // no overshoot: plain cubic
        { Ease::InElastic, 0.5f, -0.015625f, 1.f },
        { Ease::OutElastic, 0.5f, 1.015625f, 1.f },
        { Ease::InOutElastic, 0.25f, 0.0119694f, 1.f },
        { Ease::InOutElastic, 0.75f, 0.9880306f, 1.f },
        { Ease::OutElastic, 0.5f, 0.9783663f },
        { Ease::OutElastic, 0.5f, 1.015625f, 0.f }, // an amplitude below 1 counts as 1
        { Ease::InBounce, 0.5f, 0.234375f },
        { Ease::OutBounce, 0.5f, 0.765625f },
        { Ease::OutBounce, 0.2f, 7.5625f * 0.04f },
        { Ease::OutBounce, 0.95f, 7.5625f * (0.95f - 2.625f / 2.75f) * (0.95f - 2.625f / 2.75f) + 0.984375f },
        { Ease::InOutBounce, 0.25f, 0.1171875f },
        { Ease::InOutBounce, 0.75f, 0.8828125f },
    };
    for (const Point& p : table)
        EXPECT_NEAR(EaseEvaluate(p.ease, p.time, 1.f, p.amplitude, 0.f), p.expected, 2e-6f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.time;
}

TEST(Ease, TimeIsMeasuredOverTheDurationAndPeriodInSeconds)
{
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::InQuad, 1.f, 2.f), 0.25f);
    // A 0.6 s period on a 2 s curve is the customary 0.3 of it.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 1.f, 2.f, 1.f, 0.6f), 1.015625f, 2e-6f);
    // The sine is shifted by a quarter period, 0.15 / 4 = 0.0375, which holds for amplitude 1.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.5f, 1.f, 1.f, 0.15f),
        1.f + std::pow(2.f, -5.f) * std::sin((0.5f - 0.0375f) * 6.2831853f / 0.15f), 2e-6f);
}

TEST(Ease, EveryCurveStartsAtZeroAndStaysAtOneFromItsEnd)
{
    // Steps through the enum's integer values, so a curve added between these two is covered by
    // itself, while one placed after InOutBounce is not.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        // The power of two behind InExpo would give about 0.001 here, so an exact zero needs a
        // rule of its own.
        EXPECT_EQ(EaseEvaluate(ease, 0.f, 0.3f), 0.f) << e;
        EXPECT_EQ(EaseEvaluate(ease, -1.f, 0.3f), 0.f) << e;
        EXPECT_EQ(EaseEvaluate(ease, 0.3f, 0.3f), 1.f) << e;
        EXPECT_EQ(EaseEvaluate(ease, 0.5f, 0.3f), 1.f) << e;
        // With no duration the end wins over the start.
        EXPECT_EQ(EaseEvaluate(ease, 0.f, 0.f), 1.f) << e;
        // Just before the end no curve may jump; InCirc is steep there and still about 0.008
        // short, which the tolerance allows for.
        EXPECT_NEAR(EaseEvaluate(ease, 0.29999f, 0.3f, 0.f, 0.f), 1.f, 0.01f) << e;
    }
}
