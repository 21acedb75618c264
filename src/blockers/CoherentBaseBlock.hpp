#pragma once

#include "blockers/JoinedLook.hpp"
#include "board/entity/BaseBlock.hpp"

namespace MatchCore {

// A blocker drawn as one continuous shape with its neighbours of the joined kinds (ice, jelly,
// chocolate) on its layer: each square's picture is four quarter tiles and four inner-corner
// overlays chosen from its eight neighbours.
class CoherentBaseBlock : public BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::None; }
    void GetChild() override;
    void SetIcon() override { }
    // The entity's orders from `startOrder`, then the joined tiles from O = `startOrder`: floor
    // tiles O, upper tiles O + 1, floor overlays O + 2, upper overlays O + 3, then the kind's own
    // renderers from O + 4.
    void SetRendererOrder(int startOrder) override;
    // Asks each joining neighbour to draw itself again.
    void UpdateNeighbors() override;
    // The base release; during play the neighbours then draw themselves again and the piece on the
    // square starts unchaining.
    void Relase() override;
    // The joining pass: finds the joining neighbours and shows the tiles they give.
    void ShowBorder();
    static bool IsCoherentKind(MatchCore::BlockType kind);

protected:
    virtual void SetCoherentSpriteOrder(int) { }
    static bool InPlay();

private:
    JoinedLook look_;
    JoinedNeighbours neighbours_;
};

} // namespace MatchCore
