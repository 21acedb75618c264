#include "engine/physics/CircleCollider2D.hpp"

#include "engine/scene/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const
{
    const Transform& t = transform();
    Vector2 centre = t.TransformPoint(offset()).XY();
    Vector3 scale = t.lossyScale();
    float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    Vector2 d = worldPoint - centre;
    return d.x * d.x + d.y * d.y <= r * r;
}

} // namespace Engine
