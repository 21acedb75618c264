#include "frame/assets/AssetBaseLoader.hpp"

#include "engine/templates/ObjectTemplate.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>

namespace {

const AssetType& TemplateType()
{
    return AssetType::Of<const Engine::ObjectTemplate>();
}

template <class Map> auto* Find(const Map& pool, std::string_view key)
{
    auto it = pool.find(key);
    return it == pool.end() ? nullptr : it->second.get();
}

// Forgets every entry that is not permanent and releases it. Releasing never calls back into the
// loader (scene objects go at the end of the frame), so the table can be walked as it shrinks.
template <class Map> void ReleaseAll(Map& pool)
{
    for (auto it = pool.begin(); it != pool.end();) {
        if (it->second->Permanent()) {
            ++it;
            continue;
        }
        auto container = std::move(it->second);
        it = pool.erase(it);
        container->Release();
    }
}

template <class Map> void ReleaseOne(Map& pool, std::string_view key)
{
    auto it = pool.find(key);
    if (it == pool.end())
        return;
    auto container = std::move(it->second);
    pool.erase(it);
    container->Release();
}

template <class Map, class Container> Container& AddCatch(Map& pool, std::unique_ptr<Container> container)
{
    auto [it, added] = pool.try_emplace(container->Key(), nullptr);
    if (added)
        it->second = std::move(container);
    return *it->second;
}

} // namespace

AssetBaseLoader::AssetBaseLoader()
    : scheduler_(Engine::RoutineScheduler::Instance())
{
}

AssetBaseLoader::~AssetBaseLoader()
{
    for (Engine::RoutineHandle load : loads_)
        scheduler_.Stop(load);
}

Engine::GameObject* AssetBaseLoader::LoadObj(std::string_view keyPath, bool permanent)
{
    ObjContainer* pool = GetObjContainer(keyPath);
    if (!pool) {
        auto container = std::make_unique<ObjContainer>(std::string(keyPath), permanent);
        auto asset = GetAsset(keyPath, TemplateType());
        if (!asset)
            return nullptr;
        container->SetAsset(std::move(asset), TemplateType());
        pool = &AddCatchObj(std::move(container));
    }
    return pool->Spawn();
}

void AssetBaseLoader::LoadObjAsync(std::string_view keyPath, ObjCallback callback, bool permanent)
{
    const auto answer = [callback = std::move(callback)](ObjContainer& pool) {
        Engine::GameObject* obj = pool.Spawn();
        if (callback)
            callback(obj);
    };
    if (ObjContainer* pool = GetObjContainer(keyPath)) {
        answer(*pool);
        return;
    }
    StartLoad(std::string(keyPath), TemplateType(),
        [this, key = std::string(keyPath), permanent, answer](std::shared_ptr<void> asset) {
            auto container = std::make_unique<ObjContainer>(key, permanent);
            container->SetAsset(std::move(asset), TemplateType());
            // An overlapping load of the key may have made the pool first; take from that
            // one, so that every instance handed out belongs to the pool that is kept.
            answer(AddCatchObj(std::move(container)));
        });
}

void AssetBaseLoader::ReleaseAllObjs()
{
    ReleaseAll(objPool);
}

void AssetBaseLoader::ReleaseAllResources()
{
    ReleaseAll(resourcePool);
}

void AssetBaseLoader::ReleaseResource(std::string_view key)
{
    ReleaseOne(resourcePool, key);
}

void AssetBaseLoader::ReleaseObj(std::string_view key)
{
    ReleaseOne(objPool, key);
}

ObjContainer& AssetBaseLoader::AddCatchObj(std::unique_ptr<ObjContainer> container)
{
    return AddCatch(objPool, std::move(container));
}

ResourceContainer& AssetBaseLoader::AddCatchResource(std::unique_ptr<ResourceContainer> container)
{
    return AddCatch(resourcePool, std::move(container));
}

ObjContainer* AssetBaseLoader::GetObjContainer(std::string_view key) const
{
    return Find(objPool, key);
}

const ResourceContainer* AssetBaseLoader::GetResourceContainer(std::string_view key) const
{
    return Find(resourcePool, key);
}

const ResourceContainer* AssetBaseLoader::LoadResource(
    std::string_view keyPath, const AssetType& type, bool permanent)
{
    const ResourceContainer* cached = GetResourceContainer(keyPath);
    if (!cached) {
        auto container = std::make_unique<ResourceContainer>(std::string(keyPath), permanent);
        auto asset = GetAsset(keyPath, type);
        if (!asset)
            return nullptr;
        container->SetAsset(std::move(asset), type);
        cached = &AddCatchResource(std::move(container));
    }
    CheckKind(*cached, type);
    return cached;
}

void AssetBaseLoader::LoadResourceAsync(std::string_view keyPath, const AssetType& type, bool permanent,
    std::function<void(const ResourceContainer&)> done)
{
    const auto answer = [&type, done = std::move(done)](const ResourceContainer& container) {
        CheckKind(container, type);
        done(container);
    };
    if (const ResourceContainer* cached = GetResourceContainer(keyPath)) {
        answer(*cached);
        return;
    }
    StartLoad(std::string(keyPath), type,
        [this, key = std::string(keyPath), &type, permanent, answer](std::shared_ptr<void> asset) {
            auto container = std::make_unique<ResourceContainer>(key, permanent);
            container->SetAsset(std::move(asset), type);
            answer(AddCatchResource(std::move(container)));
        });
}

void AssetBaseLoader::StartLoad(std::string keyPath, const AssetType& type, Loaded loaded)
{
    std::erase_if(loads_, [this](Engine::RoutineHandle load) { return !scheduler_.IsRunning(load); });
    Engine::RoutineHandle load = CoroutineManager::StartCoroutineSafe(
        LoadAssetAsyncCoroutine(std::move(keyPath), type, std::move(loaded)));
    if (load)
        loads_.push_back(load);
}

void AssetBaseLoader::CheckKind(const ResourceContainer& container, const AssetType& type)
{
    if (container.HasAsset() && !container.Holds(type))
        LogManager::LogError("Asset \"" + container.Key() + "\" is not a " + std::string(type.name));
}
