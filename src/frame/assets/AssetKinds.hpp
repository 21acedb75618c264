#pragma once

#include "frame/assets/AssetType.hpp"
#include "frame/assets/TextAsset.hpp"

#include <memory>
#include <string_view>

namespace Engine {
class AudioClip;
class SpriteAtlas;
struct ObjectTemplate;
}

// The asset kinds the game loads by key. Keys are paths below the package folder without
// extension; a key reaching outside it is refused and logged. In a bundle an asset is the entry
// named after it with the same extensions.

// assets/<key>.json, .txt or .bytes.
template <> struct AssetKind<TextAsset> {
    static constexpr std::string_view kName = "text asset";
    static std::shared_ptr<TextAsset> FromResources(std::string_view key);
    static std::shared_ptr<TextAsset> FromBundle(AssetBundle& bundle, std::string_view assetName);
};

// An object template read through the engine's template library, which keeps it for the run;
// one from a bundle is owned by its holders.
template <> struct AssetKind<const Engine::ObjectTemplate> {
    static constexpr std::string_view kName = "template";
    static std::shared_ptr<const Engine::ObjectTemplate> FromResources(std::string_view key);
    static std::shared_ptr<const Engine::ObjectTemplate> FromBundle(
        AssetBundle& bundle, std::string_view assetName);
};

// assets/<key>.wav or .ogg, loaded by the audio service.
template <> struct AssetKind<Engine::AudioClip> {
    static constexpr std::string_view kName = "sound";
    static std::shared_ptr<Engine::AudioClip> FromResources(std::string_view key);
    static std::shared_ptr<Engine::AudioClip> FromBundle(AssetBundle& bundle, std::string_view assetName);
};

// assets/<key>.atlas.json and its pages, loaded by the render service; in a bundle the pages are
// entries of the same bundle.
template <> struct AssetKind<Engine::SpriteAtlas> {
    static constexpr std::string_view kName = "sprite atlas";
    static std::shared_ptr<Engine::SpriteAtlas> FromResources(std::string_view key);
    static std::shared_ptr<Engine::SpriteAtlas> FromBundle(AssetBundle& bundle, std::string_view assetName);
};
