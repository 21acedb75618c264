#include "frame/assets/AssetKinds.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/Resources.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "frame/runtime/LogManager.hpp"

#include <filesystem>
#include <string>

namespace
{

void LogMissing(std::string_view kind, std::string_view key)
{
    LogManager::LogError("No " + std::string(kind) + " \"" + std::string(key) + "\" in the package");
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

std::shared_ptr<const Engine::ObjectTemplate> AssetKind<const Engine::ObjectTemplate>::FromResources(
    std::string_view key)
{
    // The library owns its templates for the whole run and logs a missing or malformed one.
    const Engine::ObjectTemplate* found = Engine::TemplateLibrary::Instance().Load(key);
    if (!found)
        return nullptr;
    return std::shared_ptr<const Engine::ObjectTemplate>(std::shared_ptr<void>(), found);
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
