#include "frame/assets/LoaderViaBundle.hpp"

#include "engine/routine/RoutineWaits.hpp"
#include "frame/bundles/AssetBundle.hpp"
#include "frame/bundles/AssetBundleManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <memory>

LoaderViaBundle::BundleKey LoaderViaBundle::Split(std::string_view keyPath)
{
    const std::size_t first = keyPath.find('/');
    if (first == std::string_view::npos)
        return { std::string(keyPath), {} };
    return { std::string(keyPath.substr(0, first)), std::string(keyPath.substr(keyPath.rfind('/') + 1)) };
}

void LoaderViaBundle::ReleaseResource(std::string_view key)
{
    AssetBaseLoader::ReleaseResource(key);
    AssetBundleManager::Unload(Split(key).bundle);
}

void LoaderViaBundle::ReleaseObj(std::string_view key)
{
    AssetBaseLoader::ReleaseObj(key);
    AssetBundleManager::Unload(Split(key).bundle);
}

std::shared_ptr<void> LoaderViaBundle::GetAsset(std::string_view keyPath, const AssetType& type)
{
    const BundleKey key = Split(keyPath);
    std::shared_ptr<AssetBundle> bundle = AssetBundleManager::GetAssetBundle(key.bundle);
    if (!bundle) {
        LogManager::LogError("Load Bundle Failed: " + key.bundle);
        return nullptr;
    }
    if (key.asset.empty())
        return nullptr;
    return type.FromBundle(*bundle, key.asset);
}

Engine::Routine LoaderViaBundle::LoadAssetAsyncCoroutine(
    std::string keyPath, const AssetType& type, Loaded loaded)
{
    const BundleKey key = Split(keyPath);
    std::shared_ptr<AssetBundle> bundle = AssetBundleManager::GetAssetBundle(key.bundle);
    if (!bundle) {
        // Shared with the bundle manager's waiting list, which may keep it after this routine.
        auto arrival = std::make_shared<std::optional<std::shared_ptr<AssetBundle>>>();
        AssetBundleManager::GetAssetBundleAsync(
            key.bundle, [arrival](const std::shared_ptr<AssetBundle>& arrived) { *arrival = arrived; });
        // A named awaiter: g++ 12 may destroy a temporary one twice.
        Engine::WaitUntil answered([arrival] { return arrival->has_value(); });
        co_await answered;
        bundle = **arrival;
    }
    co_await Engine::NextFrame();
    loaded(bundle && !key.asset.empty() ? type.FromBundle(*bundle, key.asset) : nullptr);
}
