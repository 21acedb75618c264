#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

// A touch area of a scene object for 2D point queries (Physics2D). It takes part while it is
// live (enabled, on an object active in the hierarchy) and is found by the object's layer.
class Collider2D : public Component {
public:
    // Centre of the shape in the object's own space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Whether a world point lies inside the shape (edges count as inside), under the object's
    // current world placement.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 offset_;
};

} // namespace Engine
