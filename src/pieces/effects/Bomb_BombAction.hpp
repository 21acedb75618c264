#pragma once

#include "pieces/effects/BasePropAction.hpp"

namespace MatchCore {

// Two bombs: a blast of five rings around the square the moved bomb landed on. Rings 1 to 3 are
// pushed and struck (their walls with them), rings 4 and 5 only pushed, each square when the
// wave reaches it. The board is held until the last strike has landed.
class Bomb_BombAction final : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    // `self` is the moved bomb, `other` its partner; the incoming request is not used.
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

} // namespace MatchCore
