#include "frame/bundles/AssetBundleManifest.hpp"

#include "frame/bundles/AssetBundle.hpp"
#include "frame/bundles/BundleName.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>

std::optional<AssetBundleManifest> AssetBundleManifest::FromBundle(const AssetBundle& bundle)
{
    const std::string entry = std::string(kAssetName) + ".json";
    const std::string* text = bundle.Find(entry);
    if (!text) {
        LogManager::LogError("Bundle \"" + bundle.Name() + "\" holds no " + std::string(kAssetName));
        return std::nullopt;
    }
    const std::string source = bundle.Name() + "/" + entry;
    const nlohmann::json json = Engine::Json::Parse(*text, source);
    if (json.is_discarded())
        return std::nullopt;
    if (!json.is_object()) {
        LogManager::LogError(source + ": not a JSON object");
        return std::nullopt;
    }
    Engine::Json::DocumentScope scope(source);
    AssetBundleManifest manifest;
    Engine::Json::ReadRecord(json, manifest);
    return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const
{
    const std::string self = BundleName::Lower(name);
    std::vector<std::string> found;
    const auto addDirect = [&](const std::string& from) {
        auto it = dependencies.find(from);
        if (it == dependencies.end())
            return;
        for (const std::string& dependency : it->second) {
            std::string lower = BundleName::Lower(dependency);
            if (lower != self && std::find(found.begin(), found.end(), lower) == found.end())
                found.push_back(std::move(lower));
        }
    };
    // Breadth first: the direct dependencies, then theirs, and so on.
    addDirect(self);
    for (std::size_t i = 0; i < found.size(); ++i)
        addDirect(std::string(found[i]));
    return found;
}
