#pragma once

#include "engine/render/Renderer.hpp"

#include <vector>

namespace Engine {

class ComponentFactory;

// A polyline through its positions (world positions, or the object's local ones when
// useWorldSpace is off), narrowing from startWidth to endWidth and shading from startColor to
// endColor along its points; `loop` closes it.
class LineRenderer final : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or drops points from the end.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (a set) or give (0, 0, 0) (a get).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    void Emit(DrawList& list) override;

    // Registers "LineRenderer" for templates: the public fields above by name, "positions"
    // ([[x, y], ...] or [[x, y, z], ...]), "sortingLayerName", "sortingOrder".
    static void RegisterTemplateType(ComponentFactory& factory);

private:
    std::vector<Vector3> positions_;
};

} // namespace Engine
