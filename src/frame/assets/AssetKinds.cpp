#include "frame/assets/AssetKinds.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "frame/bundles/AssetBundle.hpp"
#include "frame/runtime/LogManager.hpp"

#include <filesystem>
#include <string>

namespace {

void LogMissing(std::string_view kind, std::string_view key)
{
    LogManager::LogError("No " + std::string(kind) + " \"" + std::string(key) + "\" in the package");
}

void LogMissing(std::string_view kind, const AssetBundle& bundle, std::string_view assetName)
{
    LogManager::LogError("No " + std::string(kind) + " \"" + std::string(assetName) + "\" in bundle \""
        + bundle.Name() + "\"");
}

// The name of the first entry of the bundle that is `assetName` with one of `extensions`.
std::optional<std::string> FindEntry(
    const AssetBundle& bundle, std::string_view assetName, std::initializer_list<std::string_view> extensions)
{
    for (std::string_view extension : extensions) {
        std::string entry = std::string(assetName) + std::string(extension);
        if (bundle.Find(entry))
            return entry;
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<TextAsset> AssetKind<TextAsset>::FromResources(std::string_view key)
{
    auto text = Engine::Resources::LoadText(key);
    if (!text) {
        LogMissing(kName, key);
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset { std::move(*text) });
}

std::shared_ptr<TextAsset> AssetKind<TextAsset>::FromBundle(AssetBundle& bundle, std::string_view assetName)
{
    std::optional<std::string> entry = FindEntry(bundle, assetName, { ".json", ".txt", ".bytes" });
    if (!entry) {
        LogMissing(kName, bundle, assetName);
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset { *bundle.Find(*entry) });
}

std::shared_ptr<const Engine::ObjectTemplate> AssetKind<const Engine::ObjectTemplate>::FromResources(
    std::string_view key)
{
    // The library owns its templates for the whole run and logs a missing or malformed one.
    const Engine::ObjectTemplate* found = Engine::TemplateLibrary::Instance().Load(key);
    if (!found)
        return nullptr;
    return std::shared_ptr<const Engine::ObjectTemplate>(std::shared_ptr<void>(), found);
}

std::shared_ptr<const Engine::ObjectTemplate> AssetKind<const Engine::ObjectTemplate>::FromBundle(
    AssetBundle& bundle, std::string_view assetName)
{
    const std::string entry = std::string(assetName) + ".json";
    const std::string* text = bundle.Find(entry);
    if (!text) {
        LogMissing(kName, bundle, assetName);
        return nullptr;
    }
    const std::string source = bundle.Name() + "/" + entry;
    const nlohmann::json json = Engine::Json::Parse(*text, source);
    if (json.is_discarded())
        return nullptr;
    std::optional<Engine::ObjectTemplate> parsed
        = Engine::ObjectTemplate::Read(json, source, std::string(assetName));
    if (!parsed)
        return nullptr;
    return std::make_shared<const Engine::ObjectTemplate>(std::move(*parsed));
}

std::shared_ptr<Engine::AudioClip> AssetKind<Engine::AudioClip>::FromResources(std::string_view key)
{
    const auto& root = Engine::DataFolders::Instance().PackagePath();
    for (const char* extension : { ".wav", ".ogg" }) {
        auto path = Engine::Paths::ResolveInside(root, std::string(key) + extension);
        if (!path) {
            LogManager::LogError("Refused sound key outside the package folder: " + std::string(key));
            return nullptr;
        }
        std::error_code error;
        if (std::filesystem::is_regular_file(*path, error))
            return Engine::AudioSystem::Instance().LoadClip(*path);
    }
    LogMissing(kName, key);
    return nullptr;
}

std::shared_ptr<Engine::SpriteAtlas> AssetKind<Engine::SpriteAtlas>::FromResources(std::string_view key)
{
    // The render service logs a missing or malformed atlas with its path.
    return Engine::RenderSystem::Instance().LoadAtlasResource(key);
}

std::shared_ptr<Engine::AudioClip> AssetKind<Engine::AudioClip>::FromBundle(
    AssetBundle& bundle, std::string_view assetName)
{
    std::optional<std::string> entry = FindEntry(bundle, assetName, { ".wav", ".ogg" });
    if (!entry) {
        LogMissing(kName, bundle, assetName);
        return nullptr;
    }
    // The audio service reads files; FileOf logs when the bundle cannot be unpacked.
    std::optional<std::filesystem::path> file = bundle.FileOf(*entry);
    return file ? Engine::AudioSystem::Instance().LoadClip(*file) : nullptr;
}

std::shared_ptr<Engine::SpriteAtlas> AssetKind<Engine::SpriteAtlas>::FromBundle(
    AssetBundle& bundle, std::string_view assetName)
{
    std::optional<std::string> entry = FindEntry(bundle, assetName, { ".atlas.json" });
    if (!entry) {
        LogMissing(kName, bundle, assetName);
        return nullptr;
    }
    // Unpacked with every other entry, so the pages lie beside the index.
    std::optional<std::filesystem::path> file = bundle.FileOf(*entry);
    return file ? Engine::RenderSystem::Instance().LoadAtlas(*file) : nullptr;
}
