#pragma once

#include "board/data/GameAnimationData.hpp"
#include "pieces/boosters/InLevelItem.hpp"

namespace MatchCore {

// The dynamite: strikes one square and fires rockets from it along its row and its column. It
// never refuses its square.
class AreaExplodeItem final : public InLevelItem {
public:
    AreaExplodeItem();
    ItemEffectType ItemType() const override { return ItemEffectType::AreaExplode; }
    void Execute(Square& square) override;

private:
    AreaExplodeItemData animationData;
};

} // namespace MatchCore
