#pragma once

#include "board/data/GameAnimationData.hpp"
#include "pieces/boosters/InLevelItem.hpp"

namespace MatchCore {

// The soap: reshuffles the board in play (the touched square only aims it). The level stays in
// RegenField meanwhile and returns to Playing. It never refuses.
class RegenFieldItem final : public InLevelItem {
public:
    RegenFieldItem();
    ItemEffectType ItemType() const override { return ItemEffectType::RegenField; }
    void Execute(Square& square) override;

private:
    RegenFieldItemData _animData;
};

} // namespace MatchCore
