#include "bundlepack/BundlePacker.hpp"

#include "engine/io/Files.hpp"
#include "engine/json/JsonRecord.hpp"
#include "frame/bundles/AssetBundleManifest.hpp"
#include "frame/bundles/AssetBundleSettings.hpp"
#include "frame/bundles/BundleChecksum.hpp"
#include "frame/bundles/BundleFormat.hpp"
#include "frame/bundles/BundleName.hpp"
#include "frame/bundles/BundlesVersionInfo.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <map>
#include <system_error>

ENGINE_JSON_RECORD(BundlePacker::BundleSettings, LoadStage, Permanent, Dependencies)

namespace {

constexpr const char* kSettingsFile = "bundle.json";

struct PackedBundle {
    BundlePacker::BundleSettings settings;
    std::vector<BundleEntry> entries;
};

void Problem(const std::string& what)
{
    LogManager::LogError("bundlepack: " + what);
}

// Reads one bundle folder; false after error lines.
bool ReadBundle(const std::filesystem::path& folder, PackedBundle& bundle)
{
    bool ok = true;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string fileName = item.path().filename().string();
        if (!item.is_regular_file()) {
            Problem(item.path().string() + ": only files go into a bundle");
            ok = false;
            continue;
        }
        std::optional<std::string> bytes = Engine::Files::ReadText(item.path());
        if (!bytes) {
            Problem(item.path().string() + ": cannot be read");
            ok = false;
            continue;
        }
        if (fileName == kSettingsFile) {
            const nlohmann::json json = Engine::Json::Parse(*bytes, item.path().string());
            Engine::Json::DocumentScope scope(item.path().string());
            if (json.is_discarded() || !Engine::Json::ReadRecord(json, bundle.settings))
                ok = false;
            continue;
        }
        if (!BundleFormat::IsEntryName(fileName)) {
            Problem(item.path().string() + ": not a usable file name");
            ok = false;
            continue;
        }
        bundle.entries.push_back(BundleEntry { fileName, std::move(*bytes) });
    }
    if (error) {
        Problem(folder.string() + ": " + error.message());
        return false;
    }
    std::sort(bundle.entries.begin(), bundle.entries.end(),
        [](const BundleEntry& a, const BundleEntry& b) { return a.name < b.name; });
    return ok;
}

bool ReadBundles(const std::filesystem::path& input, std::map<std::string, PackedBundle>& bundles)
{
    bool ok = true;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(input, error)) {
        if (!item.is_directory())
            continue;
        const std::string name = BundleName::Lower(item.path().filename().string());
        if (!BundleName::IsValid(name) || name == AssetBundleSettings::ManifestName || bundles.count(name)) {
            Problem(item.path().string() + ": \"" + name + "\" cannot name a bundle");
            ok = false;
            continue;
        }
        ok = ReadBundle(item.path(), bundles[name]) && ok;
    }
    if (error) {
        Problem(input.string() + ": " + error.message());
        return false;
    }
    for (auto& [name, bundle] : bundles) {
        for (std::string& dependency : bundle.settings.Dependencies) {
            dependency = BundleName::Lower(dependency);
            if (!bundles.count(dependency) || dependency == name) {
                Problem("bundle \"" + name + "\" depends on \"" + dependency
                    + "\", which is not another bundle of the set");
                ok = false;
            }
        }
    }
    return ok;
}

} // namespace

bool BundlePacker::Pack(
    const std::filesystem::path& input, const std::filesystem::path& output, const std::string& version)
{
    std::map<std::string, PackedBundle> bundles;
    if (!ReadBundles(input, bundles))
        return false;

    std::map<std::string, std::string> files; // output file name -> bytes
    BundlesVersionInfo info;
    info.version = version;
    AssetBundleManifest manifest;
    for (const auto& [name, bundle] : bundles) {
        std::string bytes = BundleFormat::Write(bundle.entries);
        info.bundleInfos[name] = BundleInfo { name, BundleChecksum::Md5Hex(bytes),
            BundleChecksum::Crc32(bytes), bundle.settings.LoadStage, bundle.settings.Permanent };
        manifest.dependencies[name] = bundle.settings.Dependencies;
        files[name] = std::move(bytes);
    }
    const std::string manifestName = AssetBundleSettings::ManifestName;
    std::string manifestBytes = BundleFormat::Write({ BundleEntry {
        std::string(AssetBundleManifest::kAssetName) + ".json", nlohmann::json(manifest).dump(2) } });
    info.bundleInfos[manifestName] = BundleInfo { manifestName, std::string(BundleChecksum::kZeroHash),
        BundleChecksum::Crc32(manifestBytes), 0, false };
    files[manifestName] = std::move(manifestBytes);
    files[AssetBundleSettings().VersionFileName] = info.ToJson();

    if (!Engine::Files::CreateFolder(output))
        return false;
    for (const auto& [fileName, bytes] : files) {
        if (!Engine::Files::WriteTextAtomic(output / fileName, bytes))
            return false;
    }
    return true;
}
