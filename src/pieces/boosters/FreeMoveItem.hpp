#pragma once

#include "board/data/Direction.hpp"
#include "board/data/GameAnimationData.hpp"
#include "pieces/boosters/InLevelItem.hpp"

#include <memory>

namespace MatchCore {

class CoreEntity;
class SquareLocks;

// The glove: swaps the middle entities of two neighbouring squares without using a move. The swap
// never goes back; a match it makes is resolved as one the board made itself. Refused ("not_allow"
// and the forbidden-swap reaction) where a swap could not start.
class FreeMoveItem final : public InLevelItem {
public:
    FreeMoveItem();
    ItemEffectType ItemType() const override { return ItemEffectType::FreeMove; }
    void Execute(Square& self, Square& other) override;

private:
    bool TrySwitch(const Square& self, const Square& other) const;
    static Direction SwitchDirection(const Square& self, const Square& other);
    void MoveEntities(Square* self, Square* other, std::shared_ptr<SquareLocks> locks);

    FreeMoveItemData _animData;
};

} // namespace MatchCore
