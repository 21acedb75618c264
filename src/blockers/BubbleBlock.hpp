#pragma once

#include "blockers/BlockLook.hpp"
#include "blockers/OneHitBlock.hpp"
#include "board/entity/BaseBlock.hpp"

namespace MatchCore {

// A bubble around a piece. One made during play adds a bubble goal to its board.
class BubbleBlock final : public BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Bubble; }
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void SetIcon() override { layers_.Show(IconName(), Floor()); }
    void ShowDestroyEffect() override;
    void PostEliminate() override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // The record's answer, or any other blocker of its square stops rockets.
    bool IsStripObstruct() override;

private:
    LayerSprites layers_;
};

// A cola bottle under the pieces: any taken hit removes it at once; it is collected once nothing
// stands above it in its square.
class ColaBlock final : public OneHitBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Cola; }
    // Only when no layer above it holds an entity: score, Destroying, "collect", then it leaves.
    void CollectBlock() override;
};

} // namespace MatchCore
