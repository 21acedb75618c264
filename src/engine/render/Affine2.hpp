#pragma once

#include "engine/core/Math.hpp"

#include <cmath>

namespace Engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Composition reads right to left:
// (A * B).Apply(p) == A.Apply(B.Apply(p)).
struct Affine2 {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    constexpr bool operator==(const Affine2&) const = default;

    constexpr Vector2 Apply(Vector2 p) const { return { a * p.x + c * p.y + tx, b * p.x + d * p.y + ty }; }
    // Applies the linear part only (directions, sizes).
    constexpr Vector2 ApplyVector(Vector2 v) const { return { a * v.x + c * v.y, b * v.x + d * v.y }; }

    constexpr Affine2 operator*(const Affine2& o) const
    {
        return { a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty };
    }

    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; a singular map (zero scale) gives the identity's zero: every point to the origin.
    constexpr Affine2 Inverse() const
    {
        float det = Determinant();
        if (det == 0.f)
            return { 0.f, 0.f, 0.f, 0.f, 0.f, 0.f };
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return { ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty) };
    }
    // How many target units one local unit covers, averaged over both axes.
    float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translate(Vector2 t) { return { 1.f, 0.f, 0.f, 1.f, t.x, t.y }; }
    static constexpr Affine2 Scale(Vector2 s) { return { s.x, 0.f, 0.f, s.y, 0.f, 0.f }; }
    // Counter-clockwise by `degrees` (y up).
    static Affine2 Rotate(float degrees)
    {
        float r = degrees * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return { cs, sn, -sn, cs, 0.f, 0.f };
    }
    // Scale, then rotate, then translate: the local-to-parent map of a 2D transform.
    static Affine2 TRS(Vector2 position, float degrees, Vector2 scale)
    {
        return Translate(position) * Rotate(degrees) * Scale(scale);
    }
};

} // namespace Engine
