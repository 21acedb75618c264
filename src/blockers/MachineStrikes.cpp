/*
 * Decides whether a strike on a machine takes, leaving the reaction to a hit to the caller, and
 * carries out the removal itself for an absolute strike.
 */
#include "blockers/MachineStrikes.hpp"

#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseBlock.hpp"

namespace MatchCore::MachineStrikes {

bool Hit(BaseBlock& block, const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    // Set before the tests, so a refused strike or a null info still reports the breaker flag.
    result.SetBreak(block.IsBreaker());
    return info && HasFlag(block.DestroyType(), info->DestroyType) && block.CheckEliminateID(*info);
}

bool NearHit(BaseBlock& block, const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    result.SetBreak(block.IsBreaker());
    return info && HasFlag(block.NearDestroyType(), info->DestroyType)
        && result.CheckDestroyResult(block.NearDestroyResult()) && block.CheckEliminateID(*info);
}

bool Absolute(BaseBlock& block, const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    // The qualified name is needed: a virtual call would reach the machine's override, which calls
    // this function again.
    if (!block.BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    // Leaving the square may drop the board's hold on it.
    const std::shared_ptr<CoreEntity> self = block.shared_from_this();
    block.DestorySelfFromSquare();
    block.FinalEliminate();
    return true;
}

} // namespace MatchCore::MachineStrikes
