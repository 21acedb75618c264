#include "frame/tween/BezierUtils.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Engine::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
} // namespace

TEST(BezierUtils, QuadraticPointAndSampledList)
{
    const Vector3 p0(0, 0), p1(1, 2), p2(2, 0);
    ExpectNear(BezierUtils::CalculateCubicBezierPoint(0.5f, p0, p1, p2), Vector3(1, 1));

    auto one = BezierUtils::GetCubicBeizerList(p0, p1, p2, 1);
    ASSERT_EQ(one.size(), 1u);
    ExpectNear(one[0], p2);

    auto four = BezierUtils::GetCubicBeizerList(p0, p1, p2, 4);
    ASSERT_EQ(four.size(), 4u);
    for (int i = 0; i < 4; ++i)
        ExpectNear(four[i], BezierUtils::CalculateCubicBezierPoint((i + 1) / 4.f, p0, p1, p2));
    ExpectNear(four[1], Vector3(1, 1));
    EXPECT_TRUE(BezierUtils::GetCubicBeizerList(p0, p1, p2, 0).empty());
}

// Control points evenly spaced on a line give a curve that moves evenly along it: x = degree · t.
TEST(BezierUtils, EveryDegreeIsTheBernsteinCurve)
{
    auto p = [](float x) { return Vector3(x, 1, -2); };
    const std::vector<std::function<Vector3(float)>> curves = {
        [&](float t) { return BezierUtils::CalculateLineBezierPoint(t, p(0), p(1)); },
        [&](float t) { return BezierUtils::CalculateCubicBezierPoint(t, p(0), p(1), p(2)); },
        [&](float t) { return BezierUtils::CalculateThreePowerBezierPoint(t, p(0), p(1), p(2), p(3)); },
        [&](float t) { return BezierUtils::CalculateFourPowerBezierPoint(t, p(0), p(1), p(2), p(3), p(4)); },
        [&](float t) {
            return BezierUtils::CalculateFivePowerBezierPoint(t, p(0), p(1), p(2), p(3), p(4), p(5));
        },
        [&](float t) {
            return BezierUtils::CalculateSixPowerBezierPoint(t, p(0), p(1), p(2), p(3), p(4), p(5), p(6));
        },
    };
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const float degree = static_cast<float>(i + 1);
        for (float t : { 0.f, 0.3f, 0.5f, 1.f, 1.5f }) // t is not clamped
            ExpectNear(curves[i](t), p(degree * t));
    }
    // A cubic against its closed form away from the line.
    const Vector3 a(0, 0), b(0, 3), c(3, 3), d(3, 0);
    const float t = 0.25f, u = 0.75f;
    ExpectNear(BezierUtils::CalculateThreePowerBezierPoint(t, a, b, c, d),
        a * (u * u * u) + b * (3 * t * u * u) + c * (3 * t * t * u) + d * (t * t * t));
}

TEST(BezierUtils, EveryListEndsAtTheEndPointWithoutTheStart)
{
    const Vector3 s(0, 0), c1(1, 5), c2(2, -5), c3(3, 5), c4(4, -5), c5(5, 5), e(6, 0);
    const std::vector<std::vector<Vector3>> lists = {
        BezierUtils::GetLineBeizerList(s, e, 3),
        BezierUtils::GetCubicBeizerList(s, c1, e, 3),
        BezierUtils::GetThreePowerBeizerList(s, c1, c2, e, 3),
        BezierUtils::GetFourPowerBeizerList(s, c1, c2, c3, e, 3),
        BezierUtils::GetFivePowerBeizerList(s, c1, c2, c3, c4, e, 3),
        BezierUtils::GetSixPowerBeizerList(s, c1, c2, c3, c4, c5, e, 3),
    };
    for (const auto& list : lists) {
        ASSERT_EQ(list.size(), 3u);
        EXPECT_NE(list[0], s);
        ExpectNear(list[2], e);
    }
    ExpectNear(lists[0][0], Vector3(2, 0));
}
