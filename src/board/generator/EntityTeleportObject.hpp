#pragma once

#include "board/entity/TeleportType.hpp"
#include "board/generator/SquareMarker.hpp"

namespace MatchCore {

class Square;

// The marker of one end of a teleport ("TeleportEnter" or "TeleportExit" at the square's centre),
// turned with the square's fall direction (an exit half a turn further). Owned by its square;
// main thread only.
class EntityTeleportObject final {
public:
    // Takes and places the marker with its two sprites and sorting orders.
    EntityTeleportObject(MatchCore::TeleportType type, Square& square);
    EntityTeleportObject(const EntityTeleportObject&) = delete;
    EntityTeleportObject& operator=(const EntityTeleportObject&) = delete;

    MatchCore::TeleportType TeleportType() const { return type_; }
    Square& square() const { return *square_; }
    const SquareMarker& effectObject() const { return effectObject_; }

    // The pass effect at the marker, on layer "Item" with sorting order 59.
    void ShowEffect();
    void SetActive(bool active) { effectObject_.SetActive(active); }
    void PlayShowAnim() { effectObject_.PlayAnim("show"); }
    void PlayHideAnim() { effectObject_.PlayAnim("hide"); }
    // Hands the marker back to its pool.
    void Release() { effectObject_.Release(); }

private:
    MatchCore::TeleportType type_;
    Square* square_;
    SquareMarker effectObject_;
};

} // namespace MatchCore
