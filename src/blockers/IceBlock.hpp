#pragma once

#include "blockers/BlockLook.hpp"
#include "blockers/CoherentBaseBlock.hpp"

namespace MatchCore {

// Ice over a piece: joined with the ice around it, one layer sprite per layer left.
class IceBlock final : public CoherentBaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Ice; }
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void SetIcon() override;
    // "IceBreak1" and the pair of shards of the layers before the loss.
    void ShowDestroyEffect() override;
    // Hides the lost layer, then the default end.
    void PostEliminate() override;
    // Leaves at once, then the end and the shards of its layers.
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;

protected:
    void SetCoherentSpriteOrder(int startOrder) override;

private:
    LayerSprites layers_;
};

} // namespace MatchCore
