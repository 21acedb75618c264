#include "frame/assets/LoaderViaResource.hpp"

#include "engine/routine/RoutineWaits.hpp"

std::shared_ptr<void> LoaderViaResource::GetAsset(std::string_view keyPath, const AssetType& type)
{
    return type.FromResources(keyPath);
}

Engine::Routine LoaderViaResource::LoadAssetAsyncCoroutine(
    std::string keyPath, const AssetType& type, Loaded loaded)
{
    co_await Engine::NextFrame();
    loaded(GetAsset(keyPath, type));
}
