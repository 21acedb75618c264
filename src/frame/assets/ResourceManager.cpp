#include "frame/assets/ResourceManager.hpp"

#include "engine/core/Runtime.hpp"
#include "frame/assets/LoaderViaResource.hpp"
#include "frame/runtime/LogManager.hpp"

ResourceManager::ResourceManager()
    : loader_(std::make_unique<LoaderViaResource>())
{
}

ResourceManager& ResourceManager::Instance()
{
    return Engine::Service<ResourceManager>();
}

void ResourceManager::Init(bool useBundles)
{
    if (useBundles)
        LogManager::LogError("Asset bundles are not available yet; assets load from the package folder");
    auto& self = Instance();
    // The old loader goes first, so that its pending loads are stopped before the new one starts.
    self.loader_.reset();
    self.loader_ = std::make_unique<LoaderViaResource>();
}

AssetBaseLoader& ResourceManager::AssetLoader()
{
    return *Instance().loader_;
}
