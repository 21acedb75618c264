#include "frame/assets/ResourceContainer.hpp"

ResourceContainer::ResourceContainer(std::string key, bool permanent)
    : key_(std::move(key))
    , permanent_(permanent)
{
}

void ResourceContainer::Release()
{
    asset_.reset();
    type_ = nullptr;
}

void ResourceContainer::SetAsset(std::shared_ptr<void> asset, const AssetType& type)
{
    asset_ = std::move(asset);
    type_ = asset_ ? &type : nullptr;
}
