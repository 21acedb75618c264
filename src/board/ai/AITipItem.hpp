#pragma once

#include "board/data/PropType.hpp"
#include "board/data/Vector2Int.hpp"

#include <memory>
#include <vector>

namespace MatchCore {

class CoreEntity;

// One move the hint search found: the entity to move (or the power-up to use), the step it takes
// ((0, 0) for a tap), the entities the hint highlights (the moved one first), the power-up the
// move would make and the rank of the hint (lower is better). Shares the entities with their
// squares; main thread only.
class AITipItem final {
public:
    // The rank is the power-up priority of `nextType` (CoreTool::GetPropPriority).
    AITipItem(std::shared_ptr<CoreEntity> tipItem, Vector2Int direction,
        std::vector<std::shared_ptr<CoreEntity>> currentPreCombine, PropType nextType, bool isProp);

    // Overwrites the rank; returns this item.
    AITipItem& SetPriority(int priority);

    std::shared_ptr<CoreEntity> TipItem;
    Vector2Int Direction;
    std::vector<std::shared_ptr<CoreEntity>> CurrentPreCombine;
    PropType NextType = PropType::None;
    bool IsProp = false; // a swap of two power-ups or a tap
    int Priority = 0;
};

} // namespace MatchCore
