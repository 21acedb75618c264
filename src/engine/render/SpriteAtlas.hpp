#pragma once

#include "engine/render/Sprite.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class RenderBackend;

// A loaded sprite atlas: PNG pages and the named sprites on them. Immutable after loading.
class SpriteAtlas final {
public:
    // Reads "<...>.atlas.json" and its pages through `backend`. None after a logged error when the
    // index is unreadable or names no page; a bad sprite entry or page is logged and skipped.
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& indexFile, RenderBackend& backend);

    const std::string& Name() const { return name_; }
    // The sprite of exactly this name, or null.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    // Every sprite, in index order.
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return sprites_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view> {}(s); }
    };

    std::string name_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> byName_;
};

} // namespace Engine
