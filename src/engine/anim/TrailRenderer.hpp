#pragma once

#include "engine/render/Renderer.hpp"

#include <vector>

namespace Engine {

class ComponentFactory;

// A fading line behind a moving object: while emitting it leaves a point each time the object
// has moved `minVertexDistance` from the last one; points older than `time` seconds (game time)
// go. Drawn from the oldest point to the object, narrowing from startWidth (at the object) to
// endWidth and fading from startColor to endColor.
class TrailRenderer final : public Renderer {
public:
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f;
    float endWidth = 0.f;
    Color startColor = Color::White();
    Color endColor = Color::Clear();
    bool emitting = true;

    // Drops every point (a pooled effect's trail must not streak to its new place).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void Emit(DrawList& list) override;

    // Registers "TrailRenderer" for templates: the public fields above by name, and
    // "sortingLayerName", "sortingOrder".
    static void RegisterTemplateType(ComponentFactory& factory);

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector2 position;
        float age = 0.f;
    };
    std::vector<Point> points_; // oldest first
};

} // namespace Engine
