#pragma once

#include "blockers/LayeredCoherentBlock.hpp"

namespace MatchCore {

// Ice over a piece: joined with the ice around it, one layer sprite per layer left.
class IceBlock final : public LayeredCoherentBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Ice; }
    // "IceBreak1" and the pair of shards of the layers before the loss.
    void ShowDestroyEffect() override;
    // Hides the lost layer, then the default end.
    void PostEliminate() override;
};

} // namespace MatchCore
