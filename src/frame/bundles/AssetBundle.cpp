#include "frame/bundles/AssetBundle.hpp"

#include "engine/io/Files.hpp"
#include "frame/runtime/LogManager.hpp"

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(std::string name, const std::filesystem::path& path)
{
    std::optional<std::string> bytes = Engine::Files::ReadText(path);
    if (!bytes) {
        LogManager::LogError("Cannot read bundle file " + path.string());
        return nullptr;
    }
    std::optional<std::vector<BundleEntry>> entries = BundleFormat::Read(*bytes, path.string());
    if (!entries)
        return nullptr;
    return std::make_shared<AssetBundle>(std::move(name), path, std::move(*entries));
}

AssetBundle::AssetBundle(std::string name, std::filesystem::path path, std::vector<BundleEntry> entries)
    : name_(std::move(name))
    , path_(std::move(path))
{
    for (BundleEntry& entry : entries)
        entries_.emplace(std::move(entry.name), std::move(entry.data));
}

const std::string* AssetBundle::Find(std::string_view fileName) const
{
    auto it = entries_.find(fileName);
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::filesystem::path> AssetBundle::FileOf(std::string_view fileName)
{
    if (!Find(fileName) || !Extract())
        return std::nullopt;
    return path_.parent_path() / "__files" / std::string(fileName);
}

bool AssetBundle::Extract()
{
    if (extracted_)
        return true;
    // Entry names are plain file names (BundleFormat checks them), so every file stays in the
    // folder.
    const std::filesystem::path folder = path_.parent_path() / "__files";
    if (!Engine::Files::CreateFolder(folder))
        return false;
    for (const auto& [name, data] : entries_) {
        if (!Engine::Files::WriteTextAtomic(folder / name, data)) {
            LogManager::LogError("Cannot unpack \"" + name + "\" of bundle \"" + name_ + "\"");
            return false;
        }
    }
    extracted_ = true;
    return true;
}
