#pragma once

#include "board/data/LevelTargetType.hpp"
#include "frame/runtime/Singleton.hpp"

#include <memory>
#include <string_view>

namespace Engine {
struct Sprite;
}

namespace MatchCore {

// Resolves the board's sprites by icon name from the one board atlas: the sprite
// "MatchCoreAtlas_Core-" + icon name. A missing sprite is none; callers then show nothing.
// Main thread only.
class SpriteManager final : public Singleton<SpriteManager> {
public:
    std::shared_ptr<const Engine::Sprite> LoadSprite(std::string_view iconName) const;
    std::shared_ptr<const Engine::Sprite> GetFairySprite(std::string_view iconName) const
    {
        return LoadSprite(iconName);
    }
    std::shared_ptr<const Engine::Sprite> GetPropSprite(std::string_view iconName) const
    {
        return LoadSprite(iconName);
    }
    std::shared_ptr<const Engine::Sprite> GetPartSprite(std::string_view iconName) const
    {
        return LoadSprite(iconName);
    }
    // The sprite of icon + "_" + `layer` (Ice_2), else that of the plain icon.
    std::shared_ptr<const Engine::Sprite> GetBlockSprite(std::string_view iconName, int layer) const;
    // The icon of the kind a goal names, from that kind's record: a piece, a power-up or a
    // blocker (whose icon falls back to icon + "_1"); none for any other goal kind.
    std::shared_ptr<const Engine::Sprite> GetLevelTargetSprite(LevelTargetType kind) const;
};

} // namespace MatchCore
