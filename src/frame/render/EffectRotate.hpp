#pragma once

#include "engine/scene/Component.hpp"

namespace Engine {
class ComponentFactory;
}

// Keeps an effect turning in real time, so it turns on while the game is paused or slowed.
// Speeds are degrees per second; scene objects turn only about z, so SpeedX and SpeedY move
// nothing.
class EffectRotate final : public Engine::Component {
public:
    float SpeedX = 0.f;
    float SpeedY = 0.f;
    float SpeedZ = 0.f;

    // Registers "EffectRotate" for templates: the speeds by name.
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    // Each frame: turns by SpeedZ x the unscaled frame time.
    void Update() override;
};
