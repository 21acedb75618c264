#include "blockers/BubbleBlock.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"

namespace MatchCore {

void BubbleBlock::Init(int id, int floor, Square* square)
{
    BaseBlock::Init(id, floor, square);
    if (BoardContext::Instance().CurGameState() == GameState::Playing && square && square->Field())
        BoardContext::Instance().AddLevelTarget(*square->Field(), LevelTargetType::Bubble);
}

void BubbleBlock::GetChild()
{
    BaseBlock::GetChild();
    layers_.Find(transform());
}

void BubbleBlock::ShowDestroyEffect()
{
    PlayBlockSound("sound_clear_chocolate");
    ShowBlockEffect("jiguan_paopao_baozha", BlockPosition(*this), MatchGlobalData::SortingOrder_Effect);
}

void BubbleBlock::PostEliminate()
{
    layers_.Hide(Floor());
    BaseBlock::PostEliminate();
}

bool BubbleBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    DestorySelfFromSquare();
    SetElimanateFinished(true);
    ShowDestroyEffect();
    return true;
}

bool BubbleBlock::IsStripObstruct()
{
    if (BaseBlock::IsStripObstruct())
        return true;
    if (!square())
        return false;
    for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order <= MatchGlobalData::INDEX_TOPMOST; ++order) {
        const std::shared_ptr<CoreEntity> entity = square()->GetEntityByIndex(order);
        auto* other = dynamic_cast<BaseBlock*>(entity.get());
        if (other && other != this && other->IsStripObstruct())
            return true;
    }
    return false;
}

void ColaBlock::CollectBlock()
{
    if (!square())
        return;
    for (int order = Order() + 1; order <= MatchGlobalData::INDEX_TOPMOST; ++order)
        if (square()->GetEntityByIndex(order))
            return;
    SendEliminateScoreMessage(nullptr);
    ChangeState(EntityState::Destroying);
    SetElimanateFinished(false);
    auto self = std::static_pointer_cast<ColaBlock>(shared_from_this());
    auto leave = [self] { self->FinalEliminate(); };
    if (!GetAnimClip("collect")) {
        leave();
        return;
    }
    PlayAnim("collect", std::move(leave), 1.f, false);
}

} // namespace MatchCore
