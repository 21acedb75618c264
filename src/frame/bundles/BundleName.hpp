#pragma once

#include <string>
#include <string_view>

// Bundle names become folder names in the bundle cache, so the rule for them lives in one place.
struct BundleName final {
    BundleName() = delete;

    // The name as bundles are keyed: ASCII letters lowercased.
    static std::string Lower(std::string_view name);
    // True for a name that can be a cache folder: one plain path segment (BundleFormat::IsEntryName).
    static bool IsValid(std::string_view name);
};
