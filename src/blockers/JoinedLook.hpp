#pragma once

#include "blockers/JoinedTiles.hpp"
#include "board/data/BlockType.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace MatchCore {

class BaseBlock;
class Square;

// The sixteen renderers of a joined shape, found by child name: the quarter tiles on the floor
// ("lefttop_floor" ...) and above ("lefttop" ...), the inner-corner overlays on the floor
// ("Border_lefttop_floor" ...) and above ("Border_lefttop" ...). A missing child stays empty and is
// skipped.
class JoinedLook final {
public:
    // Looks the sixteen children up below `root`; answers how many are missing.
    int Find(Engine::Transform* root);
    // Shows `quarters`: a tile with key k shows `iconName` + "_floor_" + k on its floor renderer and
    // `iconName` + "_" + k above; an overlay shows "border_" + quarter likewise, or is hidden.
    void Show(std::string_view iconName, const JoinedQuarters& quarters) const;
    // Orders: floor tiles `start`, upper tiles + 1, floor overlays + 2, upper overlays + 3.
    void SetOrders(int start) const;

    // The neighbours of `square` whose layer `order` holds a blocker `joins` accepts.
    static JoinedNeighbours FindNeighbours(
        const Square& square, int order, const std::function<bool(const BaseBlock&)>& joins);
    // Each orthogonal and diagonal neighbour square of `square`, in the look-up order.
    static std::array<Square*, 8> Around(const Square& square);

private:
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 4> floorTiles_;
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 4> tiles_;
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 4> floorBorders_;
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 4> borders_;
};

} // namespace MatchCore
