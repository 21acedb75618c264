#pragma once

#include "frame/assets/AssetBaseLoader.hpp"

#include <memory>

// Holds the one asset loader of the run (a service of the current Runtime). Until Init picks
// one, the loader over the package folder serves.
class ResourceManager final {
public:
    ResourceManager();

    // Replaces the loader with a new one: over bundles when `useBundles` is set, else over the
    // package folder. The old loader's caches go with it (assets others hold stay alive) and its
    // pending asynchronous loads are dropped. Called once at start-up with the configuration's
    // switch.
    static void Init(bool useBundles);
    // The loader in use; lives until the next Init or the end of the run.
    static AssetBaseLoader& AssetLoader();

private:
    static ResourceManager& Instance();

    std::unique_ptr<AssetBaseLoader> loader_;
};
