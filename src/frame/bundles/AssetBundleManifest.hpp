#pragma once

#include "engine/json/JsonRecord.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetBundle;

// Which bundles each bundle needs open beside it. Kept as the asset "AssetBundleManifest" (the
// entry "AssetBundleManifest.json") of the manifest bundle:
//
//   { "dependencies": { "ui": [ "common" ], "common": [] } }
//
// Names are lowercase bundle names; a bundle without a member needs none.
struct AssetBundleManifest {
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    // Direct dependencies by bundle name.
    std::map<std::string, std::vector<std::string>> dependencies;

    // The manifest asset of `bundle`; none after an error line when it has none or it is not a
    // JSON object.
    static std::optional<AssetBundleManifest> FromBundle(const AssetBundle& bundle);

    // Every bundle `name` (lowercased) needs, directly or through others, each once, nearest
    // first; never `name` itself, so a cycle ends.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
};
ENGINE_JSON_RECORD(AssetBundleManifest, dependencies)
