#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/bundles/BundleInfo.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// A version file ("BundlesVersionInfo.json"): the bundles of one bundle set.
//
//   { "version": "3",
//     "bundleInfos": { "ui": { "Name": "ui", "Hash": "<32 hex digits>", "CRC": 1234,
//                              "LoadStage": 0, "Permanent": false } } }
struct BundlesVersionInfo {
    // Revision of the bundle set, kept by the packer; only logged.
    std::string version = "0";
    // Every bundle, keyed by its lowercase name.
    std::map<std::string, BundleInfo, std::less<>> bundleInfos;

    // Reads a version file that came from `source`. None after an error line when it is not a
    // JSON object. Since names and hashes become cache paths, an entry whose name is not a plain
    // bundle name (BundleName::IsValid) or whose hash is not 32 hexadecimal digits is left out,
    // each logged with `source`; keys are lowercased and hashes kept lowercase.
    static std::optional<BundlesVersionInfo> Read(std::string_view text, std::string_view source);
    // The file's text.
    std::string ToJson() const;

    // The hash text and CRC of the bundle keyed `name`; for a name without entry the all-zero
    // hash or 0, after the error line "No Bundle Info for " + name.
    std::string GetBundleHash(std::string_view name) const;
    std::uint32_t GetBundleCRC(std::string_view name) const;
    // The entry keyed `name`, or null.
    const BundleInfo* Find(std::string_view name) const;
};
ENGINE_JSON_RECORD(BundlesVersionInfo, version, bundleInfos)
