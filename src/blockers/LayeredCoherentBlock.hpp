#pragma once

#include "blockers/BlockLook.hpp"
#include "blockers/CoherentBaseBlock.hpp"

namespace MatchCore {

// A joined blocker drawn as one layer sprite per layer left (ice, jelly): it joins its
// neighbours when set up in play, and an absolute strike removes it at once with its effect.
class LayeredCoherentBlock : public CoherentBaseBlock {
public:
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void SetIcon() override;
    // Leaves at once, then the end and the kind's destroy effect.
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;

protected:
    void SetCoherentSpriteOrder(int startOrder) override;

    LayerSprites layers_;
};

} // namespace MatchCore
