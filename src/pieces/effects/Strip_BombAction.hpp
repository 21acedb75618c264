#pragma once

#include "pieces/effects/BasePropAction.hpp"
#include "pieces/effects/StripBomb33Action.hpp"

namespace MatchCore {

// A bomb with a rocket of either direction, whichever of the two was moved: three rows and three
// columns around the square the moved one landed on (StripBomb33Action).
class Strip_BombAction final : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    // `self` is the moved power-up, `other` its partner; the incoming request is not used.
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;

private:
    StripBomb33Action strike_;
};

} // namespace MatchCore
