#pragma once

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
};

} // namespace MatchCore
