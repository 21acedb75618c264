#include "board/pool/BaseObjectPool.hpp"

#include "board/pool/BaseEffect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ObjectTemplate.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>

namespace MatchCore {
namespace {

using EffectList = std::vector<Engine::ComponentRef<BaseEffect>>;

void Erase(EffectList& list, const BaseEffect& effect)
{
    std::erase_if(list, [&](const auto& ref) { return ref.Get() == &effect; });
}

bool Contains(const EffectList& list, const BaseEffect& effect)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &effect; });
}

} // namespace

BaseObjectPool::BaseObjectPool(std::string key, Engine::GameObject* poolRoot)
    : key_(std::move(key))
{
    baseObjectsRoot_ = Engine::SceneGraph::Instance().CreateGameObject(key_, poolRoot);
    // Keys are file paths, which are case-sensitive here, so the key is used as given.
    instance_ = ResourceManager::AssetLoader().LoadAsset<const Engine::ObjectTemplate>(key_);
    if (!instance_)
        LogManager::LogError(key_ + " 未找到该预制体");
}

BaseEffect* BaseObjectPool::GetObject()
{
    while (!disspawnObjects_.empty()) {
        BaseEffect* effect = disspawnObjects_.front().Get();
        disspawnObjects_.erase(disspawnObjects_.begin());
        if (effect) {
            spawnObjects_.emplace_back(effect);
            return effect;
        }
    }
    if (!instance_)
        return nullptr;
    Engine::GameObject* object = Engine::TemplateLibrary::Instance().Instantiate(key_, baseObjectsRoot());
    if (!object)
        return nullptr;
    BaseEffect* effect = object->GetComponent<BaseEffect>();
    if (!effect) {
        LogManager::LogError(key_ + ": the template's root has no BaseEffect; it cannot be pooled");
        Engine::GameObject::Destroy(object);
        return nullptr;
    }
    effect->SetKey(key_);
    spawnObjects_.emplace_back(effect);
    return effect;
}

void BaseObjectPool::HideObject(BaseEffect& effect)
{
    effect.Relase();
    if (Engine::GameObject* holder = baseObjectsRoot())
        effect.transform().SetParent(&holder->transform());
    Erase(spawnObjects_, effect);
    if (!Contains(disspawnObjects_, effect))
        disspawnObjects_.emplace_back(&effect);
}

void BaseObjectPool::HideSpawnObjects()
{
    EffectList handedOut;
    handedOut.swap(spawnObjects_);
    for (const auto& ref : handedOut) {
        if (BaseEffect* effect = ref.Get()) {
            effect->Relase();
            if (!Contains(disspawnObjects_, *effect))
                disspawnObjects_.push_back(ref);
        }
    }
}

void BaseObjectPool::DestoryAllObjects()
{
    for (const EffectList* list : { &spawnObjects_, &disspawnObjects_ })
        for (const auto& ref : *list)
            if (BaseEffect* effect = ref.Get())
                Engine::GameObject::Destroy(&effect->gameObject());
    spawnObjects_.clear();
    disspawnObjects_.clear();
}

} // namespace MatchCore
