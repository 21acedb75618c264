#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <string_view>

namespace Engine {
class GameObject;
}

namespace MatchCore {

class BaseEffect;
class Square;

// A pooled marker object shown on a square (spawn point, teleport end, exit arrow), turned with
// the square's fall direction. Its clips play on the legacy animation of its child
// "TweenAnimator"; without one, or without the clip, nothing plays. Main thread only.
class SquareMarker final {
public:
    // The rotation of a square's markers in degrees: the counter-clockwise angle from down to its
    // fall direction (down 0, right 90, up 180, left 270).
    static float AngleOf(const Square& square);

    // Takes the template `templateName` under "MatchCorePrefabs/Square/" from its pool, parents it
    // to the square's object at `localOffset` turned by the square's angle plus `extraAngle`, and
    // turns it the same way. False when the pool gives no object (logged there).
    bool Take(std::string_view templateName, Square& square, Engine::Vector2 localOffset, float extraAngle);
    // Hands the object back to its pool; a marker without an object ignores it.
    void Release();

    explicit operator bool() const { return effect_.Get() != nullptr; }
    Engine::GameObject* object() const;
    void SetActive(bool active);
    // Plays `clip` on the "TweenAnimator" child's animation when it has the clip.
    void PlayAnim(std::string_view clip);
    // Gives every renderer of the marker (or of its child `childName`, when not empty) `order`.
    void SetSortingOrder(int order, std::string_view childName = {});
    // Shows the board sprite `spriteName` (SpriteManager) on child `childName`; an empty name, or
    // a sprite the atlas lacks, shows nothing there.
    void SetSprite(std::string_view childName, std::string_view spriteName);

private:
    Engine::ComponentRef<BaseEffect> effect_;
};

} // namespace MatchCore
