#include "frame/bundles/BundlesVersionInfo.hpp"

#include "frame/bundles/BundleChecksum.hpp"
#include "frame/bundles/BundleName.hpp"
#include "frame/runtime/LogManager.hpp"

std::optional<BundlesVersionInfo> BundlesVersionInfo::Read(std::string_view text, std::string_view source)
{
    const nlohmann::json json = Engine::Json::Parse(text, source);
    if (json.is_discarded())
        return std::nullopt;
    if (!json.is_object()) {
        LogManager::LogError(std::string(source) + ": not a JSON object");
        return std::nullopt;
    }
    BundlesVersionInfo read;
    {
        Engine::Json::DocumentScope scope { std::string(source) };
        Engine::Json::ReadRecord(json, read);
    }
    BundlesVersionInfo info;
    info.version = read.version;
    for (auto& [key, entry] : read.bundleInfos) {
        const std::string refused = "Refused bundle \"" + key + "\" of " + std::string(source) + ": ";
        if (!BundleName::IsValid(key)) {
            LogManager::LogError(refused + "the name cannot be a cache folder");
            continue;
        }
        if (!BundleChecksum::IsHashText(entry.Hash)) {
            LogManager::LogError(refused + "hash \"" + entry.Hash + "\" is not 32 hexadecimal digits");
            continue;
        }
        entry.Hash = BundleName::Lower(entry.Hash);
        info.bundleInfos.emplace(BundleName::Lower(key), std::move(entry));
    }
    return info;
}

std::string BundlesVersionInfo::ToJson() const
{
    return nlohmann::json(*this).dump(2);
}

const BundleInfo* BundlesVersionInfo::Find(std::string_view name) const
{
    auto it = bundleInfos.find(name);
    return it == bundleInfos.end() ? nullptr : &it->second;
}

std::string BundlesVersionInfo::GetBundleHash(std::string_view name) const
{
    if (const BundleInfo* info = Find(name))
        return info->Hash;
    LogManager::LogError("No Bundle Info for " + std::string(name));
    return std::string(BundleChecksum::kZeroHash);
}

std::uint32_t BundlesVersionInfo::GetBundleCRC(std::string_view name) const
{
    if (const BundleInfo* info = Find(name))
        return info->CRC;
    LogManager::LogError("No Bundle Info for " + std::string(name));
    return 0;
}
