#pragma once

// Signed distance functions (pixels, negative inside) and paints for the art generator.

#include "tools/artgen/Canvas.hpp"

#include <cmath>
#include <functional>
#include <vector>

namespace ArtGen {

struct P {
    float x = 0.f, y = 0.f;
    P operator+(P o) const { return { x + o.x, y + o.y }; }
    P operator-(P o) const { return { x - o.x, y - o.y }; }
    P operator*(float s) const { return { x * s, y * s }; }
    float Dot(P o) const { return x * o.x + y * o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

using Sdf = std::function<float(float, float)>;
using Paint = std::function<Rgba(float, float)>;

constexpr float kPi = 3.14159265358979f;

inline Sdf Circle(P c, float r)
{
    return [=](float x, float y) { return (P { x, y } - c).Length() - r; };
}

inline Sdf Ellipse(P c, float rx, float ry)
{
    // Distance scaled by the smaller radius: close enough for soft highlights.
    return [=](float x, float y) {
        float dx = (x - c.x) / rx, dy = (y - c.y) / ry;
        return (std::sqrt(dx * dx + dy * dy) - 1.f) * std::min(rx, ry);
    };
}

inline Sdf RoundBox(P c, P half, float radius)
{
    return [=](float x, float y) {
        float qx = std::fabs(x - c.x) - half.x + radius;
        float qy = std::fabs(y - c.y) - half.y + radius;
        float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

inline Sdf Segment(P a, P b, float radius)
{
    return [=](float x, float y) {
        P pa = P { x, y } - a, ba = b - a;
        float h = std::clamp(pa.Dot(ba) / ba.Dot(ba), 0.f, 1.f);
        return (pa - ba * h).Length() - radius;
    };
}

inline Sdf Polygon(std::vector<P> v)
{
    return [v = std::move(v)](float x, float y) {
        P p { x, y };
        float d = (p - v[0]).Dot(p - v[0]);
        float s = 1.f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            P e = v[j] - v[i], w = p - v[i];
            P b = w - e * std::clamp(w.Dot(e) / e.Dot(e), 0.f, 1.f);
            d = std::min(d, b.Dot(b));
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                s = -s;
        }
        return s * std::sqrt(d);
    };
}

// A regular polygon (sides >= 3) or, with an inner radius, a star of `points` tips.
inline std::vector<P> StarPoints(P c, int points, float outer, float inner, float turnDegrees = -90.f)
{
    std::vector<P> v;
    int count = inner > 0.f ? points * 2 : points;
    for (int i = 0; i < count; ++i) {
        float a = (turnDegrees + 360.f * i / count) * kPi / 180.f;
        float r = inner > 0.f && (i % 2) ? inner : outer;
        v.push_back({ c.x + std::cos(a) * r, c.y + std::sin(a) * r });
    }
    return v;
}

inline Sdf Union(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
inline Sdf SmoothUnion(Sdf a, Sdf b, float k)
{
    return [=](float x, float y) {
        float da = a(x, y), db = b(x, y);
        float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.f, 1.f);
        return db + (da - db) * h - k * h * (1.f - h);
    };
}
inline Sdf Intersect(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
inline Sdf Subtract(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// Grows (positive) or shrinks the shape; growing a sharp shape rounds its corners.
inline Sdf Offset(Sdf a, float amount)
{
    return [=](float x, float y) { return a(x, y) - amount; };
}
// The band of the given width along the shape's edge.
inline Sdf Stroke(Sdf a, float width)
{
    return [=](float x, float y) { return std::fabs(a(x, y)) - width * 0.5f; };
}
inline Sdf Moved(Sdf a, P by)
{
    return [=](float x, float y) { return a(x - by.x, y - by.y); };
}
// Turned by `degrees` about `c`.
inline Sdf Turned(Sdf a, P c, float degrees)
{
    float r = -degrees * kPi / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return [=](float x, float y) {
        float dx = x - c.x, dy = y - c.y;
        return a(c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs);
    };
}

inline Paint Solid(Rgba c)
{
    return [=](float, float) { return c; };
}
inline Paint Linear(P from, P to, Rgba c0, Rgba c1)
{
    return [=](float x, float y) {
        P d = to - from;
        float t = (P { x, y } - from).Dot(d) / d.Dot(d);
        return Rgba::Mix(c0, c1, t);
    };
}
inline Paint Radial(P c, float r, Rgba inner, Rgba outer)
{
    return [=](float x, float y) { return Rgba::Mix(inner, outer, (P { x, y } - c).Length() / r); };
}
// Hue around `c`, starting at red to the right, for rainbow things.
inline Paint Conic(P c, float saturation, float value, float turnDegrees = 0.f)
{
    return [=](float x, float y) {
        float h = std::atan2(y - c.y, x - c.x) * 180.f / kPi + turnDegrees;
        h = std::fmod(h + 720.f, 360.f) / 60.f;
        float f = h - std::floor(h);
        float p = value * (1.f - saturation), q = value * (1.f - saturation * f),
              t = value * (1.f - saturation * (1.f - f));
        switch (static_cast<int>(h) % 6) {
        case 0:
            return Rgba { value, t, p, 1.f };
        case 1:
            return Rgba { q, value, p, 1.f };
        case 2:
            return Rgba { p, value, t, 1.f };
        case 3:
            return Rgba { p, q, value, 1.f };
        case 4:
            return Rgba { t, p, value, 1.f };
        default:
            return Rgba { value, p, q, 1.f };
        }
    };
}

} // namespace ArtGen
