/*
 * Drives blockers that wear down layer by layer, with the floor count choosing the sprites, the
 * effect and the exit. An ordinary hit ends in PostEliminate, which plays a clip or starts the
 * exit at floor 0, while an absolute hit goes to the exit directly.
 */
#include "blockers/CrateBlock.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/entity/BoardContext.hpp"

namespace MatchCore {

void CrateBlock::GetChild()
{
    BaseBlock::GetChild();
    layers_.Find(transform());
}

void CrateBlock::SetIcon()
{
    layers_.Show(IconName(), Floor());
}

void CrateBlock::ShowDestroyEffect()
{
    PlayBlockSound(DestroySound());
    // The floor is raised to at least 1, so a call at floor 0 still names an existing effect.
    ShowBlockEffect(
        DestroyEffect(Floor() < 1 ? 1 : Floor()), BlockPosition(*this), MatchGlobalData::SortingOrder_Effect);
}

void CrateBlock::PostEliminate()
{
    layers_.Hide(Floor());
    if (Floor() > 0)
        PlayAnim("die2");
    else
        LeaveWithLastClip();
}

void CrateBlock::FinalEliminate()
{
    // The last layer's clip ends the elimination.
}

void CrateBlock::LeaveWithLastClip()
{
    LeaveLockedDuring(*this, "die1");
}

bool CrateBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    // Keeps the crate alive through the effect and the start of its exit.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    ShowDestroyEffect();
    LeaveWithLastClip();
    return true;
}

void BoxBlock::Relase()
{
    CrateBlock::Relase();
    const GameState state = BoardContext::Instance().CurGameState();
    if (state == GameState::Playing || state == GameState::PreWin)
        UnchainEntity();
}

} // namespace MatchCore
