#include "frame/render/AtlasManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/ui/Image.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <map>

struct AtlasManager::State {
    std::vector<std::string> PermanentAtlasPathList;
    std::map<std::string, std::shared_ptr<Engine::SpriteAtlas>, std::less<>> cachedAtlasDict;
};

AtlasManager::State& AtlasManager::Self()
{
    return Engine::Service<State>();
}

std::vector<std::string>& AtlasManager::PermanentAtlasPathList()
{
    return Self().PermanentAtlasPathList;
}

void AtlasManager::Init()
{
    Engine::RenderSystem::Instance().SetSpriteResolver(
        [](std::string_view name) { return LoadSprite(name); });
}

void AtlasManager::Load()
{
    for (const std::string& key : std::vector<std::string>(PermanentAtlasPathList()))
        LoadSpriteAtlas(key);
}

void AtlasManager::PreLoadAtlas(const std::vector<std::string>& atlasNameList)
{
    for (const std::string& key : atlasNameList)
        LoadSpriteAtlas(key);
}

std::optional<std::string> AtlasManager::AtlasKeyOf(std::string_view imageName)
{
    std::size_t dash = imageName.find('-');
    if (dash == std::string_view::npos) {
        LogManager::LogWarning("ImageName Error!! " + std::string(imageName));
        return std::nullopt;
    }
    std::string_view atlas = imageName.substr(0, dash);
    std::string_view bundle = atlas.substr(0, atlas.find('_'));
    return std::string(bundle) + "/" + std::string(atlas);
}

bool AtlasManager::IsCached(std::string_view atlasPath)
{
    return Self().cachedAtlasDict.count(atlasPath) != 0;
}

std::shared_ptr<Engine::SpriteAtlas> AtlasManager::LoadSpriteAtlas(std::string_view atlasPath)
{
    auto& cache = Self().cachedAtlasDict;
    if (auto it = cache.find(atlasPath); it != cache.end())
        return it->second;
    auto atlas = ResourceManager::AssetLoader().LoadAsset<Engine::SpriteAtlas>(atlasPath, false);
    if (atlas)
        cache.emplace(std::string(atlasPath), atlas);
    return atlas;
}

std::shared_ptr<const Engine::Sprite> AtlasManager::LoadSprite(std::string_view imageName)
{
    std::optional<std::string> key = AtlasKeyOf(imageName);
    if (!key)
        return nullptr;
    auto atlas = LoadSpriteAtlas(*key);
    if (!atlas) {
        LogManager::LogWarning("LoadSprite Failed， No Atlas：" + *key);
        return nullptr;
    }
    return atlas->GetSprite(imageName);
}

std::shared_ptr<const Engine::Sprite> AtlasManager::LoadSprite(
    std::string_view atlasPath, std::string_view imageName)
{
    auto atlas = LoadSpriteAtlas(atlasPath);
    return atlas ? atlas->GetSprite(imageName) : nullptr;
}

void AtlasManager::LoadAtlasAsync(std::string_view atlasPath, AtlasCallback callBack)
{
    auto& cache = Self().cachedAtlasDict;
    if (auto it = cache.find(atlasPath); it != cache.end()) {
        if (callBack)
            callBack(it->second);
        return;
    }
    ResourceManager::AssetLoader().LoadAssetAsync<Engine::SpriteAtlas>(atlasPath, std::move(callBack), false);
}

void AtlasManager::LoadSpriteAsync(std::string_view imageName, SpriteCallback callBack)
{
    std::optional<std::string> key = AtlasKeyOf(imageName);
    if (key)
        LoadSpriteAsync(*key, imageName, std::move(callBack));
}

void AtlasManager::LoadSpriteAsync(
    std::string_view atlasPath, std::string_view imageName, SpriteCallback callBack)
{
    LoadAtlasAsync(atlasPath,
        [key = std::string(atlasPath), name = std::string(imageName), callBack = std::move(callBack)](
            std::shared_ptr<Engine::SpriteAtlas> atlas) {
            if (!atlas) {
                LogManager::LogError("No atlas: " + key + "imageName: " + name);
                return;
            }
            if (callBack)
                callBack(atlas->GetSprite(name));
        });
}

void AtlasManager::SetImageSprite(Engine::UI::Image& image, std::string_view imageName)
{
    LoadSpriteAsync(imageName, [target = Engine::ComponentRef<Engine::UI::Image>(&image)](auto sprite) {
        if (auto* live = target.Get())
            live->SetSprite(std::move(sprite));
    });
}

void AtlasManager::SetImageSprite(
    Engine::UI::Image& image, std::string_view atlasPath, std::string_view imageName)
{
    LoadSpriteAsync(
        atlasPath, imageName, [target = Engine::ComponentRef<Engine::UI::Image>(&image)](auto sprite) {
            if (auto* live = target.Get())
                live->SetSprite(std::move(sprite));
        });
}

void AtlasManager::SetRenderSprite(Engine::SpriteRenderer& renderer, std::string_view imageName)
{
    LoadSpriteAsync(
        imageName, [target = Engine::ComponentRef<Engine::SpriteRenderer>(&renderer)](auto sprite) {
            if (auto* live = target.Get())
                live->SetSprite(std::move(sprite));
        });
}

void AtlasManager::SetRenderSprite(
    Engine::SpriteRenderer& renderer, std::string_view atlasPath, std::string_view imageName)
{
    LoadSpriteAsync(atlasPath, imageName,
        [target = Engine::ComponentRef<Engine::SpriteRenderer>(&renderer)](auto sprite) {
            if (auto* live = target.Get())
                live->SetSprite(std::move(sprite));
        });
}

void AtlasManager::LoadCommonAtlasAsync()
{
    for (const std::string& key : std::vector<std::string>(PermanentAtlasPathList())) {
        LoadAtlasAsync(key, [key](std::shared_ptr<Engine::SpriteAtlas> atlas) {
            if (!atlas) {
                LogManager::LogError("No atlas: " + key);
                return;
            }
            Self().cachedAtlasDict.emplace(key, std::move(atlas));
        });
    }
}

void AtlasManager::ReleaseAtlas(std::string_view atlasPath)
{
    auto& cache = Self().cachedAtlasDict;
    auto it = cache.find(atlasPath);
    if (it == cache.end())
        return;
    std::string key = it->first;
    LogManager::Log("Release Atlas: " + key);
    cache.erase(it);
    ResourceManager::AssetLoader().ReleaseResource(key);
}

void AtlasManager::ReleaseAtlas(const std::vector<std::string>& atlasNameList)
{
    for (const std::string& key : atlasNameList)
        ReleaseAtlas(key);
}

void AtlasManager::ReleaseAll()
{
    auto& cache = Self().cachedAtlasDict;
    for (const auto& [key, atlas] : cache)
        ResourceManager::AssetLoader().ReleaseResource(key);
    cache.clear();
}
