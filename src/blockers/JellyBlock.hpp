#pragma once

#include "blockers/LayeredCoherentBlock.hpp"

namespace MatchCore {

// Jelly under a piece: joined with the jelly around it; each lost layer plays "die" + the layers
// it had, and the last one keeps the square locked until that clip ends.
class JellyBlock final : public LayeredCoherentBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Jelly; }
    void ShowDestroyEffect() override;
    void PostEliminate() override;
    void OnSingleClick() override { PlayAnim("triggered"); }
};

} // namespace MatchCore
