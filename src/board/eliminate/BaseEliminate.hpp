#pragma once

#include "board/eliminate/EliminateResult.hpp"
#include "board/field/CheckedRef.hpp"
#include "engine/routine/Routine.hpp"

#include <functional>
#include <memory>

namespace MatchCore {

class CoreEntity;
class EliminateInfo;
class Square;

namespace Eliminate {

// The elimination of one square by one request. It strikes the square's entities from the top
// layer down until a blocker stops the strike, then, the near-strike delay later (game seconds,
// and frame by frame while the request holds its near strikes back), strikes the four side
// neighbours with a near strike that blockers answer by what was destroyed here, unless a wall
// that blocks near strikes stands between or the request spares the neighbour. Then it ends.
// Made by shared pointer and started by Square::Eliminate; whoever waits for the end attaches
// OnEliminateFinish before. Leaving the level drops the waits (scheduler routines); a wait that
// finds its square's board gone ends without striking or reporting. Main thread only.
class BaseEliminate : public std::enable_shared_from_this<BaseEliminate> {
public:
    BaseEliminate(Square* square, std::shared_ptr<CoreEntity> airPlanePropEntity,
        std::shared_ptr<EliminateInfo> eliminateInfo);
    virtual ~BaseEliminate() = default;
    BaseEliminate(const BaseEliminate&) = delete;
    BaseEliminate& operator=(const BaseEliminate&) = delete;

    // The strike. On a hole nothing happens at all (no near strike, no end). Otherwise: the
    // highlight (not for a plain match), grass when the request spreads it, a power-up held
    // outside the layers first (it takes over the request's id and spares the neighbours), then
    // layers 4 down to 0 until the result says a blocker broke the strike (TryAbsoluteEliminate
    // for an Absolute request, else TryEliminate); then the wait before PostEliminate.
    virtual void Eliminate();
    // After the wait: the request's post actions (once per request), collection of this square's
    // blockers, the near strikes when the result allows them, the end.
    virtual void PostEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result);
    // The near strike of one neighbour: its layers 4 down to 0 until a blocker breaks it
    // (TryNearEliminate, with this square's result), then its blockers' collection.
    virtual void NearEliminate(
        Square* nearSq, const std::shared_ptr<EliminateInfo>& info, EliminateResult& result);
    // Raises OnEliminateFinish, when attached.
    virtual void EliminateFinish();

    // The struck square; null once its board was cleared.
    Square* square() const { return square_.Get(); }
    const std::shared_ptr<CoreEntity>& AirPlanePropEntity() const { return AirPlanePropEntity_; }
    const std::shared_ptr<EliminateInfo>& eliminateInfo() const { return eliminateInfo_; }

    // Raised once when the elimination has ended.
    std::function<void(BaseEliminate&)> OnEliminateFinish;

protected:
    // The near strike of every side neighbour (below, above, left, right) that no wall blocking
    // near strikes separates from this square and that the request does not spare.
    void NearEliminateNeighbors(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result);

private:
    static Engine::Routine WaitThenPostEliminate(std::shared_ptr<BaseEliminate> self);

    CheckedRef<Square> square_;
    std::shared_ptr<CoreEntity> AirPlanePropEntity_;
    std::shared_ptr<EliminateInfo> eliminateInfo_;
    EliminateResult result_; // this square's, read by the near strikes
};

} // namespace Eliminate
} // namespace MatchCore
