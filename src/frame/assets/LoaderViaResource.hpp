#pragma once

#include "frame/assets/AssetBaseLoader.hpp"

// The loader over the package folder: a key is the asset's path below assets/ without its
// extension ("MatchCorePrefabs/Field", "UIPrefabs/" + a window name). An asynchronous load reads
// the asset in the routine pass of the next frame.
class LoaderViaResource final : public AssetBaseLoader {
public:
    LoaderViaResource() = default;

protected:
    std::shared_ptr<void> GetAsset(std::string_view keyPath, const AssetType& type) override;
    Engine::Routine LoadAssetAsyncCoroutine(
        std::string keyPath, const AssetType& type, Loaded loaded) override;
};
