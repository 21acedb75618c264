#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace MatchCore {

class BaseBlock;

// The layer pictures of a blocker: the sprite renderers under the child "SpriteGroup" (inactive
// ones included), one per layer in child order. Renderer i shows the layer sprite i + 1.
class LayerSprites final {
public:
    void Find(Engine::Transform* root);
    // Renderer i shows the layer sprite i + 1 of `iconName` and is visible while i < `floor`.
    void Show(std::string_view iconName, int floor) const;
    // Hides renderer `index`; nothing for an index it does not have.
    void Hide(int index) const;
    std::size_t Count() const { return renderers_.size(); }
    Engine::SpriteRenderer* At(std::size_t index) const;

private:
    std::vector<Engine::ComponentRef<Engine::SpriteRenderer>> renderers_;
};

// The effect "MatchCoreEffects/" + `name` on the layer "Item", handed back after `seconds`, at
// `position` with scale 1; nothing when the effect does not exist.
void ShowBlockEffect(std::string_view name, Engine::Vector3 position, int order = 600, float seconds = 1.f);
// The sound, unless it is playing already.
void PlayBlockSound(std::string_view name);
// The blocker's square position, or its own when it has no square.
Engine::Vector3 BlockPosition(const BaseBlock& block);

// The last-layer exit of the crates: the square is locked, the blocker's layer emptied at once,
// `clip` plays and at its end the square is unlocked and the blocker released. A clip the
// template lacks (or an inactive object) ends at once, so the square is never left locked.
void LeaveLockedDuring(BaseBlock& block, std::string_view clip, std::function<void()> afterRelease = {});

} // namespace MatchCore
