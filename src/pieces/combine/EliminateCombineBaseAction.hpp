#pragma once

#include "board/combine/IEliminateCombineAction.hpp"

#include <memory>
#include <vector>

namespace MatchCore {

class Square;

namespace Eliminate {
class BaseEliminate;
}

// What both match resolutions share: the group's squares locked and the board held (a field
// listener) while the action plays, one combo step announced, each square struck with the shared
// request carrying that square's match record, and the edge walls around the group struck once
// every square's elimination has ended. Owned by shared pointer; it lives while its routine, its
// listener entry or an elimination it started needs it. Main thread only.
class EliminateCombineBaseAction : public IEliminateCombineAction,
                                   public std::enable_shared_from_this<EliminateCombineBaseAction> {
public:
    // True when the action is not playing.
    bool CheckMotionless() override;
    // Playing; keeps the group and the request; takes the pieces' squares in the group's order and
    // locks each once; joins the field listeners; sends CastOneTimesEliminateCombo with the
    // request's destroy type. The kinds start their sequence after it.
    void StartAction(
        const std::shared_ptr<Combine>& combine, const std::shared_ptr<EliminateInfo>& info) override;
    // Not playing; unlocks the squares; leaves the field listeners.
    virtual void FinshAction();
    // Strikes each wall on the four sides of the group's squares that hold no chain, each wall
    // once, with the wall's own side as the strike direction.
    virtual void BreakPathBlocker(const std::shared_ptr<EliminateInfo>& info);
    // One square's elimination ended; after the last, BreakPathBlocker.
    virtual void OnEliminateFinish(Eliminate::BaseEliminate& elimination);

    bool IsPlaying() const { return _isPlaying; }
    // Pieces whose elimination has not reported its end.
    int FairyCount() const { return fairyCount; }
    const std::vector<Square*>& SquareList() const { return squareList; }

protected:
    // Writes the square's match record into the request, strikes the square, and marks the
    // request for every later square (IsHandleByFireWork).
    void EliminateSquare(Square* square);
    void SetFairyCount(int count) { fairyCount = count; }
    const std::shared_ptr<Combine>& combine() const { return combine_; }
    const std::shared_ptr<EliminateInfo>& eliminateInfo() const { return eliminateInfo_; }

private:
    std::shared_ptr<Combine> combine_;
    std::shared_ptr<EliminateInfo> eliminateInfo_;
    std::vector<Square*> squareList; // squares of the board in play; they outlive the action
    int fairyCount = 0;
    bool _isPlaying = false;
};

} // namespace MatchCore
