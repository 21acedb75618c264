#pragma once

#include "engine/physics/Collider2D.hpp"

namespace Engine {

// A rectangle in the object's own space, so it turns and scales with the object.
class BoxCollider2D final : public Collider2D {
public:
    // Full width and height in the object's own units.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    Vector2 size_ { 1.f, 1.f };
};

} // namespace Engine
