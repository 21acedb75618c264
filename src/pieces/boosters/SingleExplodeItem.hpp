#pragma once

#include "board/data/GameAnimationData.hpp"
#include "board/data/Vector2Int.hpp"
#include "pieces/boosters/InLevelItem.hpp"

#include <array>

namespace MatchCore {

// The hammer: smashes one square with an explosion and pushes the pieces of its four side
// neighbours without striking them. Refused on a square with nothing on it, or whose blocker on
// layer 2, 3 or 4 cannot be destroyed.
class SingleExplodeItem final : public InLevelItem {
public:
    SingleExplodeItem();
    ItemEffectType ItemType() const override { return ItemEffectType::SingleExplode; }
    void Execute(Square& square) override;

    // The neighbours pushed, in this order: up, left, right, down.
    static constexpr std::array<Vector2Int, 4> pushRange { { { 0, 1 }, { -1, 0 }, { 1, 0 }, { 0, -1 } } };

private:
    static bool CanSmash(const Square& square);

    SingleExplodeItemData animationData;
};

} // namespace MatchCore
