#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SpriteAtlas;
class SpriteRenderer;
struct Sprite;
namespace UI {
class Image;
}
} // namespace Engine

// Sprites by one name that also tells their atlas: "MatchCoreAtlas_Core-fairy_hong" is the
// sprite of that whole name in the atlas "MatchCoreAtlas_Core", whose asset key is
// "MatchCoreAtlas/MatchCoreAtlas_Core". Atlases load through the asset loader and the ones
// loaded at once are kept here until released. Its state lives in the current Runtime. Main
// thread only; callbacks run on the main thread, at once or on a later frame.
class AtlasManager final {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<Engine::SpriteAtlas>)>;
    using SpriteCallback = std::function<void(std::shared_ptr<const Engine::Sprite>)>;

    // Atlas keys that Load and LoadCommonAtlasAsync load; empty unless someone fills it.
    static std::vector<std::string>& PermanentAtlasPathList();

    // Makes sprite names in object templates resolve through LoadSprite. Called at engine set-up
    // and again by the hot-update layer's manager start-up; a second call changes nothing.
    static void Init();
    // LoadSpriteAtlas for every key of PermanentAtlasPathList.
    static void Load();
    // LoadSpriteAtlas for every key of the list.
    static void PreLoadAtlas(const std::vector<std::string>& atlasNameList);

    // The atlas under the key: cached, or loaded at once through the asset loader (not
    // permanent) and cached when found. Null when missing.
    static std::shared_ptr<Engine::SpriteAtlas> LoadSpriteAtlas(std::string_view atlasPath);
    // The sprite of a sprite name, or null after a warning (malformed name, missing atlas); a
    // sprite the atlas lacks is null without a warning.
    static std::shared_ptr<const Engine::Sprite> LoadSprite(std::string_view imageName);
    // The sprite of exactly `imageName` in the atlas under `atlasPath`, or null.
    static std::shared_ptr<const Engine::Sprite> LoadSprite(
        std::string_view atlasPath, std::string_view imageName);

    // A cached atlas goes to the callback at once; otherwise the asset loader's asynchronous
    // load delivers it (or null) later. Atlases loaded so stay in the loader's cache, not here.
    static void LoadAtlasAsync(std::string_view atlasPath, AtlasCallback callBack);
    // The sprite (null when the atlas lacks it) through LoadAtlasAsync. A missing atlas logs
    // "No atlas: " + key + "imageName: " + name as an error and calls nothing; a malformed name
    // logs its warning and calls nothing.
    static void LoadSpriteAsync(std::string_view imageName, SpriteCallback callBack);
    static void LoadSpriteAsync(
        std::string_view atlasPath, std::string_view imageName, SpriteCallback callBack);
    // Sets the image's or renderer's sprite when LoadSpriteAsync delivers it (nothing when the
    // component is gone by then).
    static void SetImageSprite(Engine::UI::Image& image, std::string_view imageName);
    static void SetImageSprite(
        Engine::UI::Image& image, std::string_view atlasPath, std::string_view imageName);
    static void SetRenderSprite(Engine::SpriteRenderer& renderer, std::string_view imageName);
    static void SetRenderSprite(
        Engine::SpriteRenderer& renderer, std::string_view atlasPath, std::string_view imageName);
    // LoadAtlasAsync for every key of PermanentAtlasPathList, caching each that arrives; a missing
    // one logs "No atlas: " + key as an error.
    static void LoadCommonAtlasAsync();

    // Drops a cached key (logging "Release Atlas: " + key) and releases it in the asset loader;
    // a key not cached here is ignored.
    static void ReleaseAtlas(std::string_view atlasPath);
    static void ReleaseAtlas(const std::vector<std::string>& atlasNameList);
    // Releases every cached key in the asset loader, then empties the cache.
    static void ReleaseAll();

    // The atlas key of a sprite name (the part before the first "-", then its part before the
    // first "_", "/", the whole atlas name); none after the "ImageName Error!! " warning when the
    // name has no "-".
    static std::optional<std::string> AtlasKeyOf(std::string_view imageName);
    // Whether the key is in this manager's cache.
    static bool IsCached(std::string_view atlasPath);

private:
    struct State;
    static State& Self();
};
