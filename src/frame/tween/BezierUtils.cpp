#include "frame/tween/BezierUtils.hpp"

#include <cmath>
#include <initializer_list>

using Engine::Vector3;

namespace {

// The Bezier point of degree (points - 1) at t in Bernstein form.
Vector3 Bernstein(float t, std::initializer_list<Vector3> points)
{
    const int degree = static_cast<int>(points.size()) - 1;
    Vector3 sum;
    float binomial = 1.f;
    int k = 0;
    for (const Vector3& p : points) {
        sum += p
            * (binomial * std::pow(t, static_cast<float>(k))
                * std::pow(1.f - t, static_cast<float>(degree - k)));
        binomial = binomial * static_cast<float>(degree - k) / static_cast<float>(k + 1);
        ++k;
    }
    return sum;
}

template <class Curve> std::vector<Vector3> Sample(int n, Curve curve)
{
    std::vector<Vector3> points(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 1; i <= n; ++i)
        points[static_cast<std::size_t>(i - 1)] = curve(static_cast<float>(i) / static_cast<float>(n));
    return points;
}

} // namespace

Vector3 BezierUtils::CalculateLineBezierPoint(float t, Vector3 p0, Vector3 p1)
{
    return Bernstein(t, { p0, p1 });
}

Vector3 BezierUtils::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2)
{
    return Bernstein(t, { p0, p1, p2 });
}

Vector3 BezierUtils::CalculateThreePowerBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    return Bernstein(t, { p0, p1, p2, p3 });
}

Vector3 BezierUtils::CalculateFourPowerBezierPoint(
    float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4)
{
    return Bernstein(t, { p0, p1, p2, p3, p4 });
}

Vector3 BezierUtils::CalculateFivePowerBezierPoint(
    float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5)
{
    return Bernstein(t, { p0, p1, p2, p3, p4, p5 });
}

Vector3 BezierUtils::CalculateSixPowerBezierPoint(
    float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5, Vector3 p6)
{
    return Bernstein(t, { p0, p1, p2, p3, p4, p5, p6 });
}

std::vector<Vector3> BezierUtils::GetLineBeizerList(Vector3 start, Vector3 end, int n)
{
    return Sample(n, [&](float t) { return CalculateLineBezierPoint(t, start, end); });
}

std::vector<Vector3> BezierUtils::GetCubicBeizerList(Vector3 start, Vector3 control, Vector3 end, int n)
{
    return Sample(n, [&](float t) { return CalculateCubicBezierPoint(t, start, control, end); });
}

std::vector<Vector3> BezierUtils::GetThreePowerBeizerList(
    Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, int n)
{
    return Sample(
        n, [&](float t) { return CalculateThreePowerBezierPoint(t, start, control1, control2, end); });
}

std::vector<Vector3> BezierUtils::GetFourPowerBeizerList(
    Vector3 start, Vector3 control1, Vector3 control2, Vector3 control3, Vector3 end, int n)
{
    return Sample(n,
        [&](float t) { return CalculateFourPowerBezierPoint(t, start, control1, control2, control3, end); });
}

std::vector<Vector3> BezierUtils::GetFivePowerBeizerList(
    Vector3 start, Vector3 control1, Vector3 control2, Vector3 control3, Vector3 control4, Vector3 end, int n)
{
    return Sample(n, [&](float t) {
        return CalculateFivePowerBezierPoint(t, start, control1, control2, control3, control4, end);
    });
}

std::vector<Vector3> BezierUtils::GetSixPowerBeizerList(Vector3 start, Vector3 control1, Vector3 control2,
    Vector3 control3, Vector3 control4, Vector3 control5, Vector3 end, int n)
{
    return Sample(n, [&](float t) {
        return CalculateSixPowerBezierPoint(t, start, control1, control2, control3, control4, control5, end);
    });
}
