/*
 * Builds a hint whose rank follows from the power-up it would make, until SetPriority replaces it.
 */
#include "board/ai/AITipItem.hpp"

#include "board/data/CoreTool.hpp"
#include "board/entity/CoreEntity.hpp"

#include <utility>

namespace MatchCore {

AITipItem::AITipItem(std::shared_ptr<CoreEntity> tipItem, Vector2Int direction,
    std::vector<std::shared_ptr<CoreEntity>> currentPreCombine, PropType nextType, bool isProp)
    : TipItem(std::move(tipItem))
    , Direction(direction)
    , CurrentPreCombine(std::move(currentPreCombine))
    , NextType(nextType)
    , IsProp(isProp)
    , Priority(CoreTool::GetPropPriority(nextType))
{
}

// GetProps in AITool ranks power-up moves this way, as their NextType is None for swaps and taps
// alike.
AITipItem& AITipItem::SetPriority(int priority)
{
    Priority = priority;
    return *this;
}

} // namespace MatchCore
