#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

namespace Engine {
class ComponentFactory;
class LineRenderer;
} // namespace Engine

// Lets an effect animate its line's width: each frame the line renderer on this object gets
// start and end width = width.
class LineRendererController final : public Engine::Component {
public:
    float width = 0.1f;

    // Registers "LineRendererController" for templates: "width".
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::ComponentRef<Engine::LineRenderer> lineRenderer_;
};
