#include "engine/physics/BoxCollider2D.hpp"

#include "engine/scene/GameObject.hpp"

#include <cmath>

namespace Engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const
{
    Vector2 local = transform().InverseTransformPoint(worldPoint).XY() - offset();
    // A little slack so that points on a shared edge of two scaled boxes are not lost to rounding.
    constexpr float kSlack = 1e-5f;
    return std::fabs(local.x) <= size_.x * 0.5f + kSlack && std::fabs(local.y) <= size_.y * 0.5f + kSlack;
}

} // namespace Engine
