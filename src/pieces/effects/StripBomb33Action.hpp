#pragma once

#include "board/data/PropType.hpp"
#include "board/entity/DrillDirection.hpp"
#include "pieces/effects/StripedData.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace MatchCore {

class BasePropAction;
class CoreEntity;
class EliminateInfo;

// The rocket-and-bomb strike: rockets along the three rows and the three columns through the
// square C the moved power-up landed on, the rocket's own direction first and the crossing one
// later. Each square is struck by one rocket only, the rows taking the squares they share with
// the columns. One object per firing: its target cache is never shared with another strike.
class StripBomb33Action final {
public:
    // Rows above, through and below C, then the columns left of, through and right of C; each
    // absent when its centre square is absent (off the board or a hole).
    using Lines = std::vector<std::optional<StripedData>>;

    // Starts the strike of `self` (the moved power-up) with `other`; both leave the board at once.
    // The steps are scheduled on `owner`; `onEndEvent` runs after the crossing wave's rockets.
    void TakeProp(BasePropAction& owner, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other, std::function<void()> onEndEvent);
    // The row (column) of `square` without the squares already taken, split from `square`
    // outward; none for no square.
    std::optional<StripedData> HorStripSplit(Square* square);
    std::optional<StripedData> VerStripSplit(Square* square);
    // Drops from `squares` those already taken and takes the others.
    void AddTarget(std::vector<Square*>& squares);
    // The present lines whose directions are `first` or `second`, in order, each once.
    static std::vector<StripedData> GetRange(const Lines& lines, DrillDirection first, DrillDirection second);
    // Fires two rockets from each line's own centre, sharing the request's id; returns the longest
    // duration.
    static float ExecuteEffect(BasePropAction& owner, const std::vector<StripedData>& lines,
        float genRocketDelay, const std::shared_ptr<EliminateInfo>& request);
    static void SetBlocker(const std::vector<StripedData>& lines, bool isLock);

private:
    void Operation(BasePropAction& owner, Square* centre, const Lines& lines,
        const std::shared_ptr<EliminateInfo>& request, PropType rocketKind, std::function<void()> onEndEvent);
    static Square* Present(Square* square);

    std::vector<int> _cacheTargets;
};

} // namespace MatchCore
