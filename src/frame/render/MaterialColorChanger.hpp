#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <memory>

namespace Engine {
class ComponentFactory;
class Material;
class Renderer;
} // namespace Engine

// Lets an effect animate its renderer's tint: each frame the renderer's own material gets
// "_TintColor" = color.
class MaterialColorChanger final : public Engine::Component {
public:
    Engine::Color color = Engine::Color::White();

    // Registers "MaterialColorChanger" for templates: "color" ([r, g, b, a]).
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    // Takes the renderer on this object and its own material.
    void Awake() override;
    void Update() override;

private:
    Engine::ComponentRef<Engine::Renderer> renderer_;
    std::shared_ptr<Engine::Material> material_;
};
