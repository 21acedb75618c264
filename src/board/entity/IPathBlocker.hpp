#pragma once

#include "board/data/Direction.hpp"
#include "board/data/RelativeLocation.hpp"

#include <memory>

namespace MatchCore {

class EliminateInfo;

// An edge wall between two orthogonally adjacent squares, as the moves, matches and strikes that
// would cross it ask it.
class IPathBlocker {
public:
    virtual ~IPathBlocker() = default;

    // The side of its square the wall stands on.
    virtual MatchCore::RelativeLocation RelativeLocation() const = 0;
    // Whether entities may cross it (straight, diagonal and teleport moves).
    virtual bool CanAcross() = 0;
    // Whether the match search stops at it.
    virtual bool CanBlockMatch() = 0;
    // Whether the near strike of an elimination stops at it.
    virtual bool CanBlockNearEliminate() = 0;
    // Whether a swap across it is refused.
    virtual bool CanBlockSwitch() = 0;
    // Whether a growing blocker stops at it.
    virtual bool CanBlockGrow() = 0;
    // A strike from `strikeDirection` (Up, Down, Left or Right); the wall decides whether it breaks.
    virtual void TryDestory(Direction strikeDirection, const std::shared_ptr<EliminateInfo>& info) = 0;
};

} // namespace MatchCore
