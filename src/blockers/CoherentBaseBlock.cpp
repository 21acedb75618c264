/*
 * Keeps the joined picture of neighbouring blockers in step. ShowBorder draws this blocker from
 * what surrounds it, while UpdateNeighbors makes the surrounding ones redraw, which is needed
 * whenever this one appears or leaves.
 */
#include "blockers/CoherentBaseBlock.hpp"

#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"

namespace MatchCore {

bool CoherentBaseBlock::IsCoherentKind(MatchCore::BlockType kind)
{
    return kind == MatchCore::BlockType::Ice || kind == MatchCore::BlockType::Jelly
        || kind == MatchCore::BlockType::Chocolate;
}

bool CoherentBaseBlock::InPlay()
{
    const GameState state = BoardContext::Instance().CurGameState();
    return state == GameState::Playing || state == GameState::PreWin;
}

void CoherentBaseBlock::GetChild()
{
    BaseBlock::GetChild();
    look_.Find(transform());
}

void CoherentBaseBlock::SetRendererOrder(int startOrder)
{
    BaseBlock::SetRendererOrder(startOrder);
    look_.SetOrders(startOrder);
    // With startOrder 10 the joined tiles take 10 to 13 and the kind's own renderers begin at 14.
    SetCoherentSpriteOrder(startOrder + 4);
}

void CoherentBaseBlock::ShowBorder()
{
    if (!square())
        return;
    const MatchCore::BlockType own = BlockType();
    // Only blockers of exactly the same type on the same layer join, so ice beside chocolate keeps
    // its edge.
    neighbours_ = JoinedLook::FindNeighbours(
        *square(), Order(), [own](const BaseBlock& other) { return other.BlockType() == own; });
    look_.Show(IconName(), ChooseJoinedTiles(neighbours_, JoinRule::Coherent));
}

void CoherentBaseBlock::UpdateNeighbors()
{
    if (!square())
        return;
    for (Square* near : JoinedLook::Around(*square())) {
        const std::shared_ptr<CoreEntity> entity = near ? near->GetEntityByIndex(Order()) : nullptr;
        // Any coherent kind is asked to redraw, not just the same one; this blocker does not
        // redraw itself.
        if (auto* joined = dynamic_cast<CoherentBaseBlock*>(entity.get()); joined && joined != this)
            joined->ShowBorder();
    }
}

void CoherentBaseBlock::Relase()
{
    BaseBlock::Relase();
    // Outside play the release ends here, with no redraw and no unchaining.
    if (!InPlay())
        return;
    UpdateNeighbors();
    UnchainEntity();
}

} // namespace MatchCore
