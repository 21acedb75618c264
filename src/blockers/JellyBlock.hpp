#pragma once

#include "blockers/BlockLook.hpp"
#include "blockers/CoherentBaseBlock.hpp"

namespace MatchCore {

// Jelly under a piece: joined with the jelly around it; each lost layer plays "die" + the layers
// it had, and the last one keeps the square locked until that clip ends.
class JellyBlock final : public CoherentBaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Jelly; }
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void SetIcon() override;
    void ShowDestroyEffect() override;
    void PostEliminate() override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void OnSingleClick() override { PlayAnim("triggered"); }

protected:
    void SetCoherentSpriteOrder(int startOrder) override;

private:
    LayerSprites layers_;
};

} // namespace MatchCore
