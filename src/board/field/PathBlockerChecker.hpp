#pragma once

#include "board/data/Direction.hpp"
#include "board/data/RelativeLocation.hpp"
#include "board/data/Vector2Int.hpp"
#include "engine/core/Math.hpp"

namespace MatchCore {

class Square;

// The wall checks of moves between squares. Main thread only.
class PathBlockerChecker final {
public:
    PathBlockerChecker() = delete;

    // May an entity move from `fromSquare` to `toSquare`? Refused when either is missing. Without
    // any wall around either square it may. A teleport pass is refused by a wall on the entrance's
    // side toward the exit's fall direction or on the exit's side against it (and when the exit
    // has no unit fall direction). A straight step is refused by any wall between the two; a
    // diagonal step needs one of its two routes round the corner open, where uncrossable walls,
    // missing squares, holes and squares entities cannot pass close an edge. Any other move is
    // refused.
    static bool CanMoveIn(const Square* toSquare, const Square* fromSquare);
    // Missing, a hole, or not available (entities cannot move in or out).
    static bool CheckNull(const Square* square);
    // Missing, or a wall that cannot be crossed stands on that side of it.
    static bool CheckBlockerByRelativeLocation(const Square* square, RelativeLocation side);

    // The direction of the signs of `v`: (0, 0) Invalid, (0, +) Up, (+, -) DownRight, and so on.
    static Direction GetEntryAbsoluteDirectionByPosition(Engine::Vector2 v);
    // A grid direction named in the frame of `fallDirection` (down leaves it as it is): up gives
    // the half turn, left a quarter turn clockwise, right one counter-clockwise.
    static Direction GetEntryRelativeDirectionByDirection(Vector2Int fallDirection, Direction direction);
    // A side named in the frame of `fallDirection` as a grid side, turned as above; a value other
    // than the four sides is left as it is.
    static RelativeLocation GetRelativeRelativeLocationByRelation(
        Vector2Int fallDirection, RelativeLocation side);
    // From the x and y differences of `otherPos` - `selfPos`: x below 0 gives Right, above 0 Left;
    // otherwise y above 0 Up, below 0 Down; the same position gives Up.
    static RelativeLocation GetRelativeLocationByPosition(Engine::Vector2 selfPos, Engine::Vector2 otherPos);
};

} // namespace MatchCore
