#pragma once

#include "engine/physics/Collider2D.hpp"

namespace Engine {

// A circle that stays round: its world radius is the radius times the larger of the object's
// absolute world x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    float radius_ = 0.5f;
};

} // namespace Engine
