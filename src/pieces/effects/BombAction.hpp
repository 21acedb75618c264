#pragma once

#include "board/data/Direction.hpp"
#include "engine/core/Math.hpp"
#include "pieces/effects/BasePropAction.hpp"

#include <vector>

namespace MatchCore {

class BasePart;
class CoreEntity;
class EliminateInfo;

// The bomb alone: a wave from the bomb's square strikes rings 1 and 2 around it (breaking the
// walls it crosses) and pushes ring 3, each square when the wave reaches it. The helpers serve the
// two-bomb blast too; `owner` is the effect whose steps they schedule.
class BombAction : public BasePropAction {
public:
    // ActionStart, then TakeProp with the end of this effect.
    void ExecuteAction(
        const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self) override;
    // The pair effect Blend picks does the work.
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
    // The pair class for a bomb firing with `other`: NoProp_BombAction for none or a non-power-up.
    static std::shared_ptr<BasePropAction> Blend(const std::shared_ptr<CoreEntity>& other);

    // Builds the blast of `self` (its own request: Explosion, grass when its square has grass or
    // `eliminateInfo` spreads, the incoming id taken over with CoverID; `eliminateInfo` may be
    // null), shakes the screen and starts the strike steps; `onEndEvent` runs at their end.
    void TakeProp(const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<EliminateInfo>& eliminateInfo, std::function<void()> onEndEvent);

    // Each square waits its distance from `centre` over the bomb speed, is pushed with `power`,
    // waits `destroyWait` and is struck (EliminateByBomb). Returns the largest wait.
    static float DelaySquareEliminate(BasePropAction& owner, const std::shared_ptr<EliminateInfo>& request,
        Square* centre, const std::vector<Square*>& squares, float power, float destroyWait,
        bool isLastCicle);
    // Each square is pushed from `bombPosition` with `power` when the wave reaches it.
    static void DelayPushObject(BasePropAction& owner, Engine::Vector3 bombPosition, Square* centre,
        const std::vector<Square*>& squares, float power);
    // Strikes `target`, then its walls: all four sides for an inner ring, all but the sides facing
    // away from the bomb for the last ring; the walls around the bomb's own square are left to
    // EliminateBombSquare.
    static void EliminateByBomb(
        const std::shared_ptr<EliminateInfo>& request, Square* bombSquare, Square* target, bool isLastCicle);
    // The sides of `target` to strike (a RelativeLocation mask) and the strike direction.
    struct PathBlockerStrike {
        int sides = 0;
        Direction direction = Direction::Invalid;
    };
    static PathBlockerStrike GetWillDestoryedPathBlockerByOffset(
        Square* bombSquare, Square* target, bool cross);
    static void TryDestoryPathBlockers(Square* target, const PathBlockerStrike& strike,
        const std::vector<std::shared_ptr<BasePart>>& spared, const std::shared_ptr<EliminateInfo>& request);
    // The bomb leaves its square; 0.2 s later the walls that stood on its four sides are struck.
    static void EliminateBombSquare(BasePropAction& owner, const std::shared_ptr<CoreEntity>& bomb,
        const std::shared_ptr<EliminateInfo>& request);
    static void LockSquare(const std::vector<Square*>& squares, bool isLock);
};

} // namespace MatchCore
