#pragma once

#include "blockers/JoinedLook.hpp"
#include "board/entity/BaseBlock.hpp"

namespace MatchCore {

// Ground cover that joins the grass around it by the two orthogonal neighbours of each quarter.
// It is laid on the squares a strike over grass reaches (the square's grass step); its hits are
// the default ones, without an effect.
class GrassBlock final : public BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Grass; }
    // During play: "birth", and the neighbours draw themselves again after 30 % of it.
    void Init(int id, int floor, Square* square) override;
    // The sixteen tiles; a missing one is logged and skipped.
    void GetChild() override;
    void SetIcon() override { ShowBorder(); }
    void SetRendererOrder(int startOrder) override;
    void UpdateNeighbors() override;
    void ShowBorder();

private:
    JoinedLook look_;
};

} // namespace MatchCore
