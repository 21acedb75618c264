#pragma once

#include "board/data/LevelTargetType.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

#include <memory>

namespace MatchCore {

// Payload of the game event UpdateLevelTarget: a goal counted down (or up) and how the
// interface shows it.
struct DoLevelTargetArgs {
    explicit DoLevelTargetArgs(int kind)
        : levelTargetType(kind)
    {
    }

    // A record for `kind` at the scene point (x, y, 0), shown as the main camera sees it.
    static DoLevelTargetArgs GetTargetArgs(LevelTargetType kind, float x, float y, bool useAnim);

    void SetUseAnim(bool use) { useAnim = use; }
    // Stores the main camera's viewport point of a scene position (x and y in 0..1 over the
    // screen); without a live camera the point is (0, 0, 0).
    void SetPosition(Engine::Vector3 scenePosition);
    void SetSize(Engine::Vector2 iconSize) { size = iconSize; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> icon) { sprite = std::move(icon); }
    void SetAddCount(bool add) { AddCount = add; }

    int levelTargetType;
    bool AddCount = false; // the goal grew by one instead of shrinking
    bool useAnim = false; // fly an icon from `pos` to the goal display
    Engine::Vector3 pos;
    Engine::Vector2 size { 1.f, 1.f };
    std::shared_ptr<const Engine::Sprite> sprite; // none: the goal's own icon
};

} // namespace MatchCore
