#include "board/pool/ObjectPoolManager.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/ObjectPoolDataSet.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore {

void ObjectPoolManager::Init(std::function<void()> onFinished)
{
    DestroyAllObject();
    root_ = Engine::SceneGraph::Instance().CreateGameObject("ObjectPoolRoot");
    const int unrender = Engine::Layers::NameToLayer(MatchGlobalData::LAYERMASK_UNRENDER);
    const auto& table = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ObjectPoolDataSet>();
    for (const GameDataModule::ObjectPoolData& row : table.ObjectPoolDataList) {
        if (BaseEffect* effect = GetObject(row.path, row.name)) {
            effect->PreLoad(unrender);
            HideObject(effect);
        }
    }
    if (onFinished)
        onFinished();
}

BaseObjectPool& ObjectPoolManager::PoolFor(std::string_view key)
{
    auto it = poolDict_.find(key);
    if (it == poolDict_.end())
        it = poolDict_
                 .emplace(std::string(key), std::make_unique<BaseObjectPool>(std::string(key), root_.Get()))
                 .first;
    return *it->second;
}

BaseEffect* ObjectPoolManager::GetObject(std::string_view path)
{
    return PoolFor(path).GetObject();
}

BaseEffect* ObjectPoolManager::GetObject(std::string_view bundleName, std::string_view objectName)
{
    return GetObject(std::string(bundleName).append(objectName));
}

void ObjectPoolManager::HideObject(BaseEffect* effect)
{
    if (!effect)
        return;
    auto it = poolDict_.find(effect->key());
    if (it == poolDict_.end()) {
        LogManager::LogError(effect->gameObject().name() + " 没在Pool中,无法回收");
        return;
    }
    it->second->HideObject(*effect);
}

void ObjectPoolManager::HideAllObject()
{
    for (auto& [key, pool] : poolDict_)
        pool->HideSpawnObjects();
}

void ObjectPoolManager::DestroyAllObject()
{
    for (auto& [key, pool] : poolDict_)
        pool->DestoryAllObjects();
    poolDict_.clear();
    Engine::GameObject::Destroy(root_.Get());
    root_ = {};
}

const BaseObjectPool* ObjectPoolManager::GetPool(std::string_view key) const
{
    auto it = poolDict_.find(key);
    return it == poolDict_.end() ? nullptr : it->second.get();
}

} // namespace MatchCore
