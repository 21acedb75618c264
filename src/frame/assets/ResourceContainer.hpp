#pragma once

#include "frame/assets/AssetType.hpp"

#include <memory>
#include <string>

// One cached asset of a loader, under the key it was loaded with. The asset is shared: dropping
// it here frees it only when nobody else (another entry, a caller) still holds it.
class ResourceContainer {
public:
    // `permanent` entries survive the loader's release-all operations.
    ResourceContainer(std::string key, bool permanent);
    virtual ~ResourceContainer() = default;
    ResourceContainer(const ResourceContainer&) = delete;
    ResourceContainer& operator=(const ResourceContainer&) = delete;

    // Drops the asset; the entry holds none afterwards.
    virtual void Release();

    const std::string& Key() const { return key_; }
    bool Permanent() const { return permanent_; }

    // Stores what a load gave: the asset of kind `type`, or null for a missing one.
    void SetAsset(std::shared_ptr<void> asset, const AssetType& type);
    bool HasAsset() const { return asset_ != nullptr; }
    // True when an asset of kind `type` is held.
    bool Holds(const AssetType& type) const { return asset_ && type_ == &type; }
    // The asset as a T, shared with the caller; null when none is held or it is of another kind.
    template <class T> std::shared_ptr<T> As() const
    {
        return Holds(AssetType::Of<T>()) ? std::static_pointer_cast<T>(asset_) : nullptr;
    }

private:
    std::string key_;
    std::shared_ptr<void> asset_;
    const AssetType* type_ = nullptr;
    bool permanent_;
};
