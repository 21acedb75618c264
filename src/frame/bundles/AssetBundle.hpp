#pragma once

#include "frame/bundles/BundleFormat.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One opened bundle: the entries of its file, read into memory when it is opened. Assets are
// made from it by the asset kinds (AssetKinds.hpp) and shared with their holders, so closing the
// bundle never takes an asset from anyone. Main thread only.
class AssetBundle final {
public:
    // Opens the bundle file at `path` under the bundle name `name`. Null after an error line with
    // the path when the file cannot be read or is not a well-formed bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(std::string name, const std::filesystem::path& path);

    AssetBundle(std::string name, std::filesystem::path path, std::vector<BundleEntry> entries);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return name_; }

    // The bytes of the entry with exactly this file name ("Tip.json"); null when there is none.
    // Valid as long as the bundle lives.
    const std::string* Find(std::string_view fileName) const;

    // The entry as a file on disk, for readers that take a path (a sound, an atlas and the pages
    // beside it). On the first call every entry is written to the folder "__files" beside the
    // bundle file. None when there is no such entry, or after an error line when writing failed.
    std::optional<std::filesystem::path> FileOf(std::string_view fileName);

private:
    bool Extract();

    std::string name_;
    std::filesystem::path path_;
    std::map<std::string, std::string, std::less<>> entries_;
    bool extracted_ = false;
};
