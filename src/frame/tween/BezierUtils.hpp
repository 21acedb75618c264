#pragma once

#include "engine/core/Math.hpp"

#include <vector>

// Points on Bezier curves (t is not clamped) and curves sampled into point lists. The lists hold
// exactly n points, the curve at t = 1/n, 2/n, ..., 1: the start point is left out and the last
// entry is the end point.
class BezierUtils final {
public:
    BezierUtils() = delete;
    using Vector3 = Engine::Vector3;

    static Vector3 CalculateLineBezierPoint(float t, Vector3 p0, Vector3 p1);
    // Quadratic (three control points), despite the name.
    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
    static Vector3 CalculateThreePowerBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    static Vector3 CalculateFourPowerBezierPoint(
        float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4);
    static Vector3 CalculateFivePowerBezierPoint(
        float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5);
    static Vector3 CalculateSixPowerBezierPoint(
        float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5, Vector3 p6);

    static std::vector<Vector3> GetLineBeizerList(Vector3 start, Vector3 end, int n);
    static std::vector<Vector3> GetCubicBeizerList(Vector3 start, Vector3 control, Vector3 end, int n);
    static std::vector<Vector3> GetThreePowerBeizerList(
        Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, int n);
    static std::vector<Vector3> GetFourPowerBeizerList(
        Vector3 start, Vector3 control1, Vector3 control2, Vector3 control3, Vector3 end, int n);
    static std::vector<Vector3> GetFivePowerBeizerList(Vector3 start, Vector3 control1, Vector3 control2,
        Vector3 control3, Vector3 control4, Vector3 end, int n);
    static std::vector<Vector3> GetSixPowerBeizerList(Vector3 start, Vector3 control1, Vector3 control2,
        Vector3 control3, Vector3 control4, Vector3 control5, Vector3 end, int n);
};
