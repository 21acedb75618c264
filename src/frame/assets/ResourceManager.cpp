#include "frame/assets/ResourceManager.hpp"

#include "engine/core/Runtime.hpp"
#include "frame/assets/LoaderViaBundle.hpp"
#include "frame/assets/LoaderViaResource.hpp"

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
    auto& self = Instance();
    // The old loader goes first, so that its pending loads are stopped before the new one starts.
    self.loader_.reset();
    if (useBundles)
        self.loader_ = std::make_unique<LoaderViaBundle>();
    else
        self.loader_ = std::make_unique<LoaderViaResource>();
}

AssetBaseLoader& ResourceManager::AssetLoader()
{
    return *Instance().loader_;
}
