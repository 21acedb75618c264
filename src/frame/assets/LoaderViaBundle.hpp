#pragma once

#include "frame/assets/AssetBaseLoader.hpp"

#include <string>
#include <string_view>

// The loader over asset bundles (AssetBundleManager): a key's first segment before a "/" names
// the bundle and its last segment the asset in it; segments between are ignored, and a key
// without "/" names a bundle and no asset. A direct load of a bundle that is not in the cache
// fails; an asynchronous one waits for a later bundle load to bring the bundle, then reads the
// asset on the next frame. Releasing a key also unloads its bundle (a permanent one stays open).
class LoaderViaBundle final : public AssetBaseLoader {
public:
    LoaderViaBundle() = default;

    // Forget and release the key's entry as the base does, then unload the key's bundle.
    void ReleaseResource(std::string_view key) override;
    void ReleaseObj(std::string_view key) override;

protected:
    std::shared_ptr<void> GetAsset(std::string_view keyPath, const AssetType& type) override;
    Engine::Routine LoadAssetAsyncCoroutine(
        std::string keyPath, const AssetType& type, Loaded loaded) override;

private:
    struct BundleKey {
        std::string bundle;
        std::string asset; // empty when the key names no asset
    };
    static BundleKey Split(std::string_view keyPath);
};
