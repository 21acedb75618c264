#pragma once

#include "pieces/prop/PropKind.hpp"

namespace MatchCore {

class RainbowProp final : public PropKind<MatchCore::PropType::Rainbow> {
public:
    // None: the rainbow strikes no neighbour of its own.
    std::vector<Square*> NoNearEliminateSquares(Square*) override { return {}; }
    // A rainbow never fires on a blocker: "MoveLock", there and back, OnSwitchFail at the end.
    void Switch(const std::shared_ptr<BaseBlock>& other) override;
    using PropKind::Switch;
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseBlock>& other) override;
    using PropKind::CreateSwitchAction;
};

} // namespace MatchCore
