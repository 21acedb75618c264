/*
 * Ends a blocker on its first taken hit: TryAbsoluteEliminate calls FinalEliminate itself, which
 * zeroes the layers before the base class finishes the removal.
 */
#include "blockers/OneHitBlock.hpp"

namespace MatchCore {

void OneHitBlock::GetChild()
{
    BaseBlock::GetChild();
    layers_.Find(transform());
}

void OneHitBlock::FinalEliminate()
{
    SetFloor(0);
    ChangeState(EntityState::Destroying);
    BaseBlock::FinalEliminate();
}

bool OneHitBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    // Keeps the object alive until FinalEliminate returns.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    FinalEliminate();
    return true;
}

} // namespace MatchCore
