#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "frame/runtime/Singleton.hpp"

#include <string_view>
#include <vector>

namespace MatchCore {

class BaseEffect;

// Shows particle and sprite effects taken from the object pools under "MatchCoreEffects/" and
// hands them back now or later. Main thread only.
class EffectManager final : public Singleton<EffectManager> {
public:
    // Takes the pooled effect "MatchCoreEffects/" + `effectName` and initialises it on the render
    // layer named `layerName` (an unknown name is logged and keeps the template's layers). `order`
    // is not applied: the effect keeps its template's sorting orders. It starts where its pool
    // left it; callers place and parent it. Null when no effect can be made (logged by the pool).
    BaseEffect* ShowEffect(std::string_view effectName, std::string_view layerName, int order);
    // ShowEffect with order -1.
    BaseEffect* ShowUIEffect(std::string_view effectName, std::string_view layerName);
    // Hands the effect back to its pool: at once for a delay of 0, else after `delay` game seconds.
    // A delayed hand-back is dropped when the effect was handed back and taken again meanwhile.
    void HideEffect(BaseEffect* effect, float delay);
    // Parks every effect shown through this manager and not yet handed back at its far-away
    // point and hands it back (when a level's board objects are hidden).
    void HideAllEffect();

    std::size_t ShownEffectCount() const { return effectObjects_.size(); }

private:
    void HideNow(BaseEffect& effect);

    std::vector<Engine::ComponentRef<BaseEffect>> effectObjects_;
};

} // namespace MatchCore
