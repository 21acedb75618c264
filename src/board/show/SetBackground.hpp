#pragma once

#include "engine/scene/Component.hpp"

#include <string>

namespace Engine {
class ComponentFactory;
class SpriteRenderer;
} // namespace Engine

namespace MatchCore {

// The picture behind the board, on the background object ("MatchCorePrefabs/Background"). Its
// first fit picks one picture of the background atlas at random (the engine's random source,
// not the level's); every fit centres it on the main camera and scales it so that its height
// fills the camera's view height.
class SetBackground final : public Engine::Component {
public:
    std::string BackgroundAtalsPath = "MatchCoreAtlas/MatchCoreAtlas_Background";

    // The first call takes the object's sprite renderer and shows atlas picture "n" for a random
    // n in 1..count; then places and scales as above. Without a renderer or a picture: nothing.
    void BGAdpter();
    // Places the background at (x, y, 0): it travels with the camera between boards.
    void SetPos(float x, float y);

    // The picture shown; null before the first fit or without one.
    const Engine::SpriteRenderer* Renderer() const { return _renderer; }

    // Registers "SetBackground" for templates (field "BackgroundAtalsPath").
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

private:
    Engine::SpriteRenderer* _renderer = nullptr;
};

} // namespace MatchCore
