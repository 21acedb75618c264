#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RaycastResult.hpp"

#include <vector>

namespace Engine::UI {

class Canvas;

// Makes the graphics of the canvas on its object findable by screen point. It tests only the
// graphics that belong to that canvas (not those of nested canvases, which need their own
// raycaster); a disabled raycaster finds nothing, so it blocks nothing either.
class GraphicRaycaster final : public Component {
public:
    // The live raycast targets of this canvas under `screen`, topmost first: later in the
    // hierarchy (later siblings, children after parents) is on top. Nothing when the raycaster
    // is not live or its object has no enabled canvas.
    std::vector<RaycastResult> Raycast(Vector2 screen);
    // The canvas on this object, or nullptr.
    Canvas* canvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::UI
