#include "board/entity/EntityEffects.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>

namespace MatchCore {

BaseEffect* EntityEffects::GenerateEffectObject(
    std::string_view effectName, std::string_view layerName, int order)
{
    BaseEffect* effect = EffectManager::Instance().ShowEffect(effectName, layerName, order);
    if (effect)
        effectObjs.push_back({ effect, effect->UseCount() });
    return effect;
}

void EntityEffects::GenerateElementShakeLight(
    std::string_view colorStr, Engine::Vector3 position, Engine::Transform* parent)
{
    const std::string glow = "caihong_doudongguang_" + std::string(colorStr);
    if (BaseEffect* light = GenerateEffectObject(glow, MatchGlobalData::LAYERMASK_ITEM, 28)) {
        Engine::Transform& own = light->transform();
        own.SetPosition(position);
        if (parent) {
            own.SetParent(parent, true);
            own.SetLocalPosition({});
            own.SetLocalRotation(0.f);
            own.SetLocalScale({ 1.f, 1.f, 1.f });
        }
    }
    if (BaseEffect* flash
        = GenerateEffectObject("caihong_doudongguang_shandian", MatchGlobalData::LAYERMASK_ITEM, 603))
        flash->transform().SetPosition(position);
}

void EntityEffects::ClearEffectObjects()
{
    for (const Kept& kept : effectObjs)
        if (BaseEffect* effect = kept.effect.Get(); effect && effect->UseCount() == kept.useCount)
            EffectManager::Instance().HideEffect(effect, 0.f);
    effectObjs.clear();
}

} // namespace MatchCore
