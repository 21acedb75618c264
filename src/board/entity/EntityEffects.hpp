#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

namespace MatchCore {

class BaseEffect;

// The effects that belong to one piece or power-up and go when it is released: shown through the
// effect manager, kept by checked handle, hidden together. Main thread only.
class EntityEffects final {
public:
    EntityEffects() = default;
    EntityEffects(const EntityEffects&) = delete;
    EntityEffects& operator=(const EntityEffects&) = delete;

    // Shows the effect "MatchCoreEffects/" + `effectName` on the render layer `layerName` and keeps
    // it; null (nothing kept) when it cannot be made. The caller places it.
    BaseEffect* GenerateEffectObject(std::string_view effectName, std::string_view layerName, int order);
    // The rainbow shake light for the colour word `colorStr`: "caihong_doudongguang_" + word at
    // `position`, moved under `parent` and reset there (order 28), and the flash
    // "caihong_doudongguang_shandian" at `position` (order 603); both kept.
    void GenerateElementShakeLight(
        std::string_view colorStr, Engine::Vector3 position, Engine::Transform* parent);
    // Hides every kept effect at once and forgets them; one that went back to its pool by itself
    // and serves someone else now is left alone.
    void ClearEffectObjects();

    std::size_t Count() const { return effectObjs.size(); }

private:
    struct Kept {
        Engine::ComponentRef<BaseEffect> effect;
        int useCount = 0; // the effect's use this entity showed
    };

    std::vector<Kept> effectObjs;
};

} // namespace MatchCore
