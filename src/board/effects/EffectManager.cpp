#include "board/effects/EffectManager.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "engine/scene/Layers.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {

BaseEffect* EffectManager::ShowEffect(std::string_view effectName, std::string_view layerName, int order)
{
    BaseEffect* effect
        = ObjectPoolManager::Instance().GetObject(MatchGlobalData::EFFECT_FOLDER_PATH, effectName);
    if (!effect)
        return nullptr;
    const int layer = Engine::Layers::NameToLayer(layerName);
    if (layer < 0)
        LogManager::LogError("ShowEffect " + std::string(effectName) + ": no render layer named \""
            + std::string(layerName) + "\"");
    std::erase_if(effectObjects_, [effect](const auto& ref) { return !ref || ref.Get() == effect; });
    effectObjects_.emplace_back(effect);
    effect->Init(layer, order);
    return effect;
}

BaseEffect* EffectManager::ShowUIEffect(std::string_view effectName, std::string_view layerName)
{
    return ShowEffect(effectName, layerName, -1);
}

void EffectManager::HideEffect(BaseEffect* effect, float delay)
{
    if (!effect)
        return;
    if (delay == 0.f) {
        HideNow(*effect);
        return;
    }
    CoroutineManager::DelayToDo(
        delay, [ref = Engine::ComponentRef<BaseEffect>(effect), use = effect->UseCount()] {
            BaseEffect* target = ref.Get();
            if (target && target->UseCount() == use)
                EffectManager::Instance().HideNow(*target);
        });
}

void EffectManager::HideNow(BaseEffect& effect)
{
    std::erase_if(effectObjects_, [&effect](const auto& ref) { return ref.Get() == &effect; });
    ObjectPoolManager::Instance().HideObject(&effect);
}

void EffectManager::HideAllEffect()
{
    std::vector<Engine::ComponentRef<BaseEffect>> shown;
    shown.swap(effectObjects_);
    for (const auto& ref : shown) {
        if (BaseEffect* effect = ref.Get()) {
            effect->SetAway();
            ObjectPoolManager::Instance().HideObject(effect);
        }
    }
}

} // namespace MatchCore
