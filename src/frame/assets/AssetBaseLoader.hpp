#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/assets/AssetKinds.hpp"
#include "frame/assets/AssetType.hpp"
#include "frame/assets/ObjContainer.hpp"
#include "frame/assets/ResourceContainer.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

// Loads every asset of the game by key and caches it: assets in one table, object templates with
// their instance pools in another. Entries made permanent survive the release-all operations; the
// permanent flag counts only on a key's first load. Where the assets come from is the derived
// loader's business (the package folder, or bundles). Asynchronous loads run as engine routines
// of the CoroutineManager and end on a later frame; its kill-all (leaving a level) drops them
// without a callback. Main thread only.
//
// Assets are shared: the caches hold them by shared pointer, so releasing an entry never frees an
// asset that a caller or another entry still holds. The scene objects a pool hands out are owned
// by the scene graph; keep an ObjectRef to them across frames.
class AssetBaseLoader {
public:
    using ObjCallback = std::function<void(Engine::GameObject*)>;
    template <class T> using AssetCallback = std::function<void(std::shared_ptr<T>)>;

    // Stops this loader's asynchronous loads that are still running; their callbacks never run.
    virtual ~AssetBaseLoader();
    AssetBaseLoader(const AssetBaseLoader&) = delete;
    AssetBaseLoader& operator=(const AssetBaseLoader&) = delete;

    // An instance of the template at `keyPath` from the key's pool (ObjContainer::Spawn), the pool
    // being made on the first call. Null when the template is missing: a direct load then keeps no
    // pool, so the next call tries again.
    Engine::GameObject* LoadObj(std::string_view keyPath, bool permanent = false);
    // As LoadObj, handing the instance (or null) to `callback`. A key that has a pool answers
    // before this returns; otherwise the template is loaded asynchronously and its pool is made
    // then, also when the template is missing: that key then yields null after "Asset Error: "
    // until it is released. Loads of one key that overlap all take from the first pool made.
    void LoadObjAsync(std::string_view keyPath, ObjCallback callback, bool permanent = false);

    // The asset at `keyPath` as a T, loaded and cached on the first call; null when it is missing
    // (nothing is cached, the next call tries again) or when the key holds another kind of asset
    // (logged; the cached asset stays).
    template <class T> std::shared_ptr<T> LoadAsset(std::string_view keyPath, bool permanent = false);
    // As LoadAsset, handing the result to `callback`: before this returns for a cached key,
    // otherwise after an asynchronous load, whose result is cached even when missing (the key
    // then yields null until it is released).
    template <class T>
    void LoadAssetAsync(std::string_view keyPath, AssetCallback<T> callback, bool permanent = false);

    // Forget every entry that is not permanent, releasing it (pools destroy their instances).
    void ReleaseAllObjs();
    void ReleaseAllResources();
    // Forget the key's entry and release it, permanent or not; a key not loaded is ignored.
    virtual void ReleaseResource(std::string_view key);
    virtual void ReleaseObj(std::string_view key);

    // Add the entry under its key unless the key is present already (the first entry stays, the
    // new one is dropped). Returns the entry that is in the table.
    ObjContainer& AddCatchObj(std::unique_ptr<ObjContainer> container);
    ResourceContainer& AddCatchResource(std::unique_ptr<ResourceContainer> container);

    // The key's pool, for handing instances back (ObjContainer::Respawn); null when none.
    ObjContainer* GetObjContainer(std::string_view key) const;
    // The key's cached asset entry; null when none.
    const ResourceContainer* GetResourceContainer(std::string_view key) const;

protected:
    using Loaded = std::function<void(std::shared_ptr<void>)>;

    AssetBaseLoader();

    // Loads the asset of kind `type` at `keyPath` at once; null when it is missing, after a log
    // line naming the key.
    virtual std::shared_ptr<void> GetAsset(std::string_view keyPath, const AssetType& type) = 0;
    // A routine that loads the asset of kind `type` at `keyPath` and hands the result (null when
    // missing) to `loaded`, on a later frame than the one it is started in. The loader does
    // nothing after `loaded` returns, which may have replaced this loader.
    virtual Engine::Routine LoadAssetAsyncCoroutine(std::string keyPath, const AssetType& type, Loaded loaded)
        = 0;

private:
    // The key's entry holding an asset of kind `type`, loaded at once when absent; null when
    // missing or of another kind.
    const ResourceContainer* LoadResource(std::string_view keyPath, const AssetType& type, bool permanent);
    // Hands the key's entry to `done`, at once when cached, else after an asynchronous load.
    void LoadResourceAsync(std::string_view keyPath, const AssetType& type, bool permanent,
        std::function<void(const ResourceContainer&)> done);
    void StartLoad(std::string keyPath, const AssetType& type, Loaded loaded);
    // Logs when `container` holds an asset of another kind than `type`.
    static void CheckKind(const ResourceContainer& container, const AssetType& type);

    Engine::RoutineScheduler& scheduler_;
    std::vector<Engine::RoutineHandle> loads_;
    std::map<std::string, std::unique_ptr<ObjContainer>, std::less<>> objPool;
    std::map<std::string, std::unique_ptr<ResourceContainer>, std::less<>> resourcePool;
};

template <class T> std::shared_ptr<T> AssetBaseLoader::LoadAsset(std::string_view keyPath, bool permanent)
{
    const ResourceContainer* container = LoadResource(keyPath, AssetType::Of<T>(), permanent);
    return container ? container->As<T>() : nullptr;
}

template <class T>
void AssetBaseLoader::LoadAssetAsync(std::string_view keyPath, AssetCallback<T> callback, bool permanent)
{
    LoadResourceAsync(keyPath, AssetType::Of<T>(), permanent,
        [callback = std::move(callback)](const ResourceContainer& container) {
            if (callback)
                callback(container.As<T>());
        });
}
