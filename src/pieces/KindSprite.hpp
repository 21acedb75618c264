#pragma once

#include "engine/scene/ComponentRef.hpp"

#include <string_view>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace MatchCore {

// The picture of a piece or power-up: the sprite renderer of the child "Sprite" of its object,
// showing a board sprite by icon name. Main thread only.
class KindSprite final {
public:
    // Looks the renderer up below `root`; none without a root or such a child.
    void Find(Engine::Transform* root);
    // Shows the board sprite of `iconName` (none when the atlas lacks it); nothing without a renderer.
    void Show(std::string_view iconName) const;
    Engine::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }

private:
    Engine::ComponentRef<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace MatchCore
